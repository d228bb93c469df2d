// The reward of "skip_minigame": the lock first, then the pipe screen, each only when open.
#include "PuzzleFixture.h"

#include "game/puzzles/SkipMinigameAd.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Checks what the skip reward does to open puzzle screens, judged by the journal, the log and
// whether a screen is left. Each test starts the puzzles, opens none, one or two screens and calls
// GiveReward on the asset from the loaded content, so no ad has to run. A frame is run before a
// screen is expected to be gone.
class SkipReward : public PuzzleFixture {
protected:
    SkipMinigameAd& Giver() {
        auto* giver = runtime->GetContent().FindAsset<SkipMinigameAd>("SkipMinigameAd");
        EXPECT_NE(giver, nullptr);
        return *giver;
    }
};

TEST_F(SkipReward, WithNoPuzzleOpenNothingIsGranted) {
    StartPuzzles();
    Giver().GiveReward();
    EXPECT_THAT(Journal::Entries(), IsEmpty());
    EXPECT_TRUE(log.Contains("SkipMinigameAd: no puzzle to take the reward; nothing was granted"));
}

TEST_F(SkipReward, EachOpenPuzzleEndsOnceAndARewardAfterTheScreenHasGoneGrantsNothing) {
    for (const char* screen : {"LockPuzzleScreen", "PipePuzzleScreen"}) {
        SCOPED_TRACE(screen);
        // Tearing down and setting up by hand gives each screen a fresh fixture within one test,
        // so the entries of the first pass cannot count for the second.
        TearDown();
        SetUp();
        StartPuzzles();
        Open(screen);
        Giver().GiveReward();
        Giver().GiveReward();   // a second reward in the same frame
        EXPECT_THAT(Journal::Entries(), ElementsAre("PuzzleFinish", "ReachNextlevel"));
        runtime->Frame();
        EXPECT_FALSE(ScreenOpen());
        Giver().GiveReward();
        EXPECT_THAT(Journal::Entries(), ElementsAre("PuzzleFinish", "ReachNextlevel"));
        EXPECT_TRUE(log.Contains("no puzzle to take the reward"));
    }
}

TEST_F(SkipReward, TheLockIsSkippedBeforeThePipeScreen) {
    StartPuzzles();
    Open("PipePuzzleScreen");
    // The second Open moves screenRef on to the lock, so the pipe screen's reference is kept here
    // to be checked at the end.
    const ObjectRef pipe = screenRef;
    Open("LockPuzzleScreen");
    TranscriptLines records;
    Giver().GiveReward();
    const auto finishes = records.Of("puzzle");
    // One reward ends both puzzles, and the order of the two records is the order of the skipping.
    ASSERT_EQ(finishes.size(), 2u);
    EXPECT_THAT(finishes[0], ::testing::HasSubstr("\"finish\":\"LockManager\""));
    EXPECT_THAT(finishes[1], ::testing::HasSubstr("\"finish\":\"RotatePuzzleScreen\""));
    runtime->Frame();
    EXPECT_FALSE(pipe);
    EXPECT_FALSE(ScreenOpen());
}

} // namespace
} // namespace vz::test
