// The lock puzzle spawned from the shipped "LockPuzzleScreen": the paddle's first press,
// hits and misses, the targets' places, the counter and spots, the solve and the skip.
#include "PuzzleFixture.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The tests open the shipped lock screen, play it with presses on the backdrop, and read the
// outcome from the manager, the paddle, the lit spots, the counter text, the journal and the log.
// The first press only starts the paddle, so most tests press once before they aim for a target. A
// test that loops over seeds or cases calls TearDown and SetUp itself, so that each round opens a
// new lock.
class LockPuzzle : public PuzzleFixture {
protected:
    // Must stay a void function, since gtest's ASSERT macros return without a value.
    void OpenLock(bool adLoaded = true) {
        StartPuzzles(adLoaded);
        Open("LockPuzzleScreen");
        ASSERT_TRUE(LockManager::Instance);
        ASSERT_TRUE(PaddleMove::Instance);
        ASSERT_NE(Lock().CurrentTapArea(), nullptr);
    }
    // A lock that takes `targets` targets.
    void OpenLockOf(int targets) {
        // The doubled braces are fmt's escapes for literal ones; the single pair takes the count,
        // so 1 gives "_numOfTapAreasToSpawn": 1. Everything but this member comes from the shipped
        // screen.
        content->AddTemplate("TestLock", fmt::format(R"({{"template": "LockPuzzleScreen", "name": "LockPuzzleScreen",
            "set": {{"LockManager:LockManager": {{"_numOfTapAreasToSpawn": {}}}}}}})", targets));
        StartPuzzles();
        Open("TestLock");
    }
};

TEST_F(LockPuzzle, TheFirstPressOnlyStartsThePaddle) {
    OpenLock();
    // Target and side are noted before the press, so the checks below can tell that the first
    // press neither replaced the one nor flipped the other.
    const SceneObject* target = Lock().CurrentTapArea();
    const bool left = Paddle().RotateLeft();
    const Vec2 before = PaddleDirection();
    Seconds(0.5);
    EXPECT_FLOAT_EQ(SignedAngle(before, PaddleDirection()), 0.f);   // it waits for the player
    EXPECT_FALSE(Paddle().Started());

    TapBackdrop();
    EXPECT_TRUE(Paddle().Started());
    EXPECT_EQ(Paddle().RotateLeft(), left);
    // Still three targets and no "Shake": the starting press is judged neither as a hit nor as a
    // miss.
    EXPECT_EQ(Lock().NumOfTapAreas(), 3);
    EXPECT_EQ(Lock().CurrentTapArea(), target);
    EXPECT_FALSE(Find("LockManager").GetComponent<Animator>()->IsInState("Shake"));
    EXPECT_THAT(Played(), ElementsAre("MinigameTap"));
    // From now on it turns towards the target's side.
    const float start = AngleToTarget();
    Seconds(0.2);
    EXPECT_LT(AngleToTarget(), start);
}

TEST_F(LockPuzzle, TheFirstTargetLiesMoreThanSixtyDegreesFromThePaddleAndThePaddleHeadsForIt) {
    for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        SCOPED_TRACE(seed);
        TearDown();
        SetUp();
        // Seeding has to come before the lock opens, because the first target and the paddle's
        // side are already chosen when OpenLock returns.
        Random::Seed(seed);
        OpenLock();
        const float a = SignedAngle(PaddleDirection(), Direction(Lock().CurrentTapArea()->Position()));
        EXPECT_GT(std::fabs(a), 60.f);
        // It starts towards the nearer way round: counter-clockwise for a target on the left.
        EXPECT_EQ(Paddle().RotateLeft(), a > 0.f);
        // On the ring, lying along it.
        const Vec3 t = Lock().CurrentTapArea()->Position();
        // Measured in the lock's own space, so that the distance compares with the ring's radius
        // whatever position and scale the lock has on the screen.
        EXPECT_NEAR(glm::length(Lock().Object().InverseTransformPoint(t)), Lock().RingRadius(), 0.01f);
        EXPECT_NEAR(Lock().RingRadius(), 315.f, 0.01f);
        // The target's right axis is at a right angle to the line from the centre when their dot
        // product is 0; fabs accepts the axis pointing either way round the ring.
        EXPECT_NEAR(std::fabs(glm::dot(Vec2(Lock().CurrentTapArea()->Right()), Direction(t))), 0.f, 1e-4f);
    }
}

TEST_F(LockPuzzle, AHitClearsTheTargetReversesThePaddleAndPlacesTheNextAheadWithinTheRestAngles) {
    OpenLock();
    TapBackdrop();
    // Two hits out of three targets: after a third there would be no next target to measure.
    for (int hit = 0; hit < 2; ++hit) {
        SCOPED_TRACE(hit);
        const SceneObject* old = Lock().CurrentTapArea();
        Hit();
        EXPECT_EQ(Lock().NumOfTapAreas(), 2 - hit);
        EXPECT_EQ(LockSpotsManager::Instance->LitSpots(), hit + 1);
        ASSERT_NE(Lock().CurrentTapArea(), nullptr);
        EXPECT_NE(Lock().CurrentTapArea(), old);
        // Ahead of the paddle in its new direction, 70° to 200° away (less the frame it turned since).
        const float ahead = AngleToTarget() < 0.f ? AngleToTarget() + 360.f : AngleToTarget();
        // A target more than half way round reads as a negative angle: 200° ahead comes as -160
        // and is lifted by 360 back to 200. The 5° of slack are on the near side only, because
        // turning since the hit brings the paddle closer, never further away.
        EXPECT_GE(ahead, 70.f - 5.f);
        EXPECT_LE(ahead, 200.f);
    }
    // The cleared targets fade and go.
    Seconds(1.0);
    // Three targets have been spawned by now, the first and one after each hit; only the one still
    // to be hit may remain.
    EXPECT_EQ(runtime->FindAll<LockTapArea>().size(), 1u);
}

TEST_F(LockPuzzle, AHitReversesThePaddle) {
    OpenLock();
    TapBackdrop();
    ASSERT_TRUE(RunUntil([&] { return Paddle().CanTap(); }, 6.0));
    // Read after the wait and right before the press, so the comparison covers this one press and
    // nothing that turned the paddle earlier.
    const bool left = Paddle().RotateLeft();
    TapBackdrop();
    EXPECT_EQ(Paddle().RotateLeft(), !left);
    EXPECT_EQ(Lock().NumOfTapAreas(), 2);
}

TEST_F(LockPuzzle, APressBesideTheTargetReversesThePaddleAndShakesTheLockWithoutCost) {
    OpenLock();
    TapBackdrop();
    // Makes sure that the presses below are misses; the first target starts more than 60° away, so
    // the paddle cannot be on it yet.
    ASSERT_FALSE(Paddle().CanTap());
    const SceneObject* target = Lock().CurrentTapArea();
    for (int miss = 0; miss < 3; ++miss) {
        SCOPED_TRACE(miss);
        const bool left = Paddle().RotateLeft();
        TapBackdrop();
        EXPECT_EQ(Paddle().RotateLeft(), !left);
        EXPECT_TRUE(Find("LockManager").GetComponent<Animator>()->IsInState("Shake"));
        EXPECT_EQ(Lock().NumOfTapAreas(), 3);
        EXPECT_EQ(Lock().CurrentTapArea(), target);
        EXPECT_EQ(LockSpotsManager::Instance->LitSpots(), 0);
        // Each miss reverses the paddle, so half a second away from the target is followed by half
        // a second back. That keeps it from travelling round onto the target, where a press would
        // count as a hit.
        Seconds(0.5);
    }
    EXPECT_THAT(Journal::Entries(), IsEmpty());
}

TEST_F(LockPuzzle, WithOneTargetOneHitSolvesItAndTheRoomGoesOnOnce) {
    OpenLockOf(1);
    TapBackdrop();
    Hit();
    EXPECT_EQ(Lock().NumOfTapAreas(), 0);
    EXPECT_TRUE(Paddle().StopRotate());
    // The skip goes off with the solving hit itself, before the screen starts to close, so it
    // cannot be pressed during the closing animation.
    EXPECT_FALSE(Find("SkipButton").GetComponent<Button>()->Interactable());
    EXPECT_FALSE(Find("SkipButton").GetComponent<Animator>()->Enabled());
    // The paddle stands still and presses do nothing more.
    const Vec2 stopped = PaddleDirection();
    TapBackdrop();
    EXPECT_FLOAT_EQ(SignedAngle(stopped, PaddleDirection()), 0.f);
    EXPECT_THAT(Journal::Entries(), IsEmpty());

    // Half a second, then the screen's closing animation; its end hands the room on.
    EXPECT_TRUE(RunUntil([&] { return !ScreenOpen(); }, 3.0));
    EXPECT_THAT(Journal::Entries(), ElementsAre("PuzzleFinish", "ReachNextlevel"));
    EXPECT_THAT(Played(), ::testing::Contains("MinigameFinish"));
    // A further second after the screen has gone would show a second handover if anything still
    // ran.
    Seconds(1.0);
    EXPECT_THAT(Journal::Entries(), ElementsAre("PuzzleFinish", "ReachNextlevel"));
}

TEST_F(LockPuzzle, TheCounterShowsTheTargetsLeftDownToZero) {
    OpenLock();
    // The first entry is read before any press. The starting press adds none, as it clears no
    // target, and each hit adds one.
    std::vector<std::string> shown{CounterText()};
    TapBackdrop();
    for (int i = 0; i < 3; ++i) {
        Hit();
        shown.push_back(CounterText());
    }
    EXPECT_THAT(shown, ElementsAre("3", "2", "1", "0"));
    EXPECT_EQ(LockSpotsManager::Instance->LitSpots(), 3);
    EXPECT_TRUE(RunUntil([&] { return !ScreenOpen(); }, 3.0));
    EXPECT_THAT(Journal::Entries(), ElementsAre("PuzzleFinish", "ReachNextlevel"));
}

TEST_F(LockPuzzle, TheSkipButtonAppearsAfterItsDelayShowingWhetherAnAdIsReady) {
    struct Case {
        bool fill;
        const char* state;
    };
    for (const Case& c : {Case{true, "Show"}, Case{false, "ShowDisabled"}}) {
        SCOPED_TRACE(c.state);
        TearDown();
        SetUp();
        Simulation::SetAdFill(c.fill);
        OpenLock();
        Animator& skip = *Find("SkipButton").GetComponent<Animator>();
        // 1.8 seconds is just before the button's delay ends and 0.3 more is just after it. The
        // skip tests wait 2.1 seconds for the same reason.
        Seconds(1.8);
        EXPECT_TRUE(skip.IsInState("Hidden"));
        Seconds(0.3);
        EXPECT_TRUE(skip.IsInState(c.state));
    }
}

TEST_F(LockPuzzle, SkippingWithAnAdEndsThePuzzleOnceTheRewardIsPaid) {
    OpenLock();
    Seconds(2.1);
    Press(Find("SkipButton"));
    // The press on the skip button is also the paddle's first press.
    EXPECT_TRUE(Paddle().Started());
    ASSERT_TRUE(Sdk().ShowingAd());
    EXPECT_TRUE(GameConfiguration::FocusAfterAds());
    EXPECT_TRUE(ScreenOpen());
    EXPECT_THAT(Journal::Entries(), IsEmpty());   // nothing before the reward
    RunUntilHidden();
    EXPECT_FALSE(ScreenOpen());
    EXPECT_THAT(Journal::Entries(), ElementsAre("PuzzleFinish", "ReachNextlevel"));
}

TEST_F(LockPuzzle, SkippingWithoutAnAdSaysSoAsksForOneAndLeavesThePuzzleOpen) {
    Simulation::SetAdFill(false);
    OpenLock();
    Seconds(2.1);
    // Counted right before the press, so that exactly one more load afterwards is the one the
    // failed skip asked for.
    const auto loads = LoadTimes("vz-android-rew-skip-minigame").size();
    // Set to true first, so that the false below shows the failed skip clearing the flag and not a
    // flag that was never set.
    GameConfiguration::SetFocusAfterAds(true);
    Press(Find("SkipButton"));
    EXPECT_TRUE(log.Contains("Ad not available"));
    EXPECT_EQ(LoadTimes("vz-android-rew-skip-minigame").size(), loads + 1);
    EXPECT_FALSE(GameConfiguration::FocusAfterAds());
    EXPECT_FALSE(Sdk().ShowingAd());
    Seconds(5.0);
    EXPECT_TRUE(ScreenOpen());
    EXPECT_THAT(Journal::Entries(), IsEmpty());
    // The puzzle goes on: the press also started the paddle.
    EXPECT_TRUE(Paddle().Started());
    Hit();
    EXPECT_EQ(Lock().NumOfTapAreas(), 2);
}

TEST_F(LockPuzzle, TheFirstRoomShowsTheHintAsTheScreenOpens) {
    for (int room : {0, 1}) {
        SCOPED_TRACE(room);
        TearDown();
        SetUp();
        PlayerData::SetCurrentRoom(room);
        OpenLock();
        Seconds(1.0);
        // Room 0 is the first room: there the hint must have left "Hidden", while in room 1 it
        // must still be in it.
        EXPECT_EQ(Find("Hint").GetComponent<Animator>()->IsInState("Hidden"), room > 0);
    }
}

// The end of the closing animation and a late skip reward (or two rewards) may both
// arrive: the room is handed on once.
TEST_F(LockPuzzle, ThePuzzleFinishesOnceWhateverEndsItAndHowOften) {
    OpenLock();
    // All three finishes arrive before the next frame, while the manager still exists. The first
    // one writes both journal entries and the later two only log.
    Lock().SetParametersIfSkipMinigameAdFinished();
    Lock().FinishMinigame();
    Lock().SetParametersIfSkipMinigameAdFinished();
    EXPECT_THAT(Journal::Entries(), ElementsAre("PuzzleFinish", "ReachNextlevel"));
    EXPECT_TRUE(log.Contains("LockManager: the puzzle has already finished; this finish is ignored"));
    // The screen and the manager's instance are gone only after this frame; from then on Lock()
    // has nothing to return.
    runtime->Frame();
    EXPECT_FALSE(ScreenOpen());
    EXPECT_FALSE(LockManager::Instance);
}

// One range handed to DrawFirstAngle, the closed interval its draws must fall in, and whether the
// range is expected to log a warning.
struct FirstAngleCase {
    float min, max;
    float lo, hi;       // where every draw must land
    bool warns;
};

TEST_F(LockPuzzle, TheFirstAngleIsDrawnOutsideSixtyDegreesAndARangeWithinThemFallsBackToItsFarEnd) {
    // The smallest float above 60, about 60.000004: it passes a strict "more than 60" test while
    // being as close to 60 as a float can get.
    const float justPast = std::nextafter(60.f, 180.f);
    // For a range within ±60 the end with the larger magnitude decides the side: [-50, 30] gives
    // just past -60, [-30, 55] just past 60. Where neither end is further out, as in [-60, 60] or
    // [0, 0], the positive side is taken.
    const FirstAngleCase cases[] = {
        {-150.f, 150.f, -150.f, 150.f, false},
        {-150.f, -61.f, -150.f, -61.f, false},
        {70.f, 80.f, 70.f, 80.f, false},
        {150.f, -150.f, -150.f, 150.f, true},           // inverted: read as [-150, 150]
        {-60.5f, 60.f, -60.5f, -60.f, false},            // a sliver outside still ends
        {10.f, 50.f, justPast, justPast, true},          // within ±60: the far end, just past 60
        {-50.f, -10.f, -justPast, -justPast, true},
        {-50.f, 30.f, -justPast, -justPast, true},
        {-30.f, 55.f, justPast, justPast, true},
        {0.f, 0.f, justPast, justPast, true},
        {-60.f, 60.f, justPast, justPast, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("[{}, {}]", c.min, c.max));
        // Without this a warning from an earlier case would still be in the log and be counted for
        // this one.
        log.Clear();
        for (int i = 0; i < 200; ++i) {
            const float a = LockManager::DrawFirstAngle(c.min, c.max);
            // The bounds lo and hi are inclusive, so this strict check is what keeps exactly 60
            // out, for example in the sliver case whose hi is -60.
            ASSERT_GT(std::fabs(a), 60.f);
            ASSERT_GE(a, c.lo);
            ASSERT_LE(a, c.hi);
        }
        EXPECT_EQ(log.Contains("LockManager: the first target's angle range"), c.warns);
    }
}

TEST_F(LockPuzzle, ALockWhoseRangeLiesWithinSixtyDegreesStillOpensWithItsFirstTargetAtTheFarEnd) {
    content->AddTemplate("NarrowLock", R"({"template": "LockPuzzleScreen", "name": "LockPuzzleScreen",
        "set": {"LockManager:LockManager": {"_minAngleForFirstTapArea": -20, "_maxAngleForFirstTapArea": 45}}})");
    StartPuzzles();
    Open("NarrowLock");
    ASSERT_NE(Lock().CurrentTapArea(), nullptr);
    // Of -20 and 45 the second is further out, so the target lies on the positive side. The
    // tolerance covers the tiny step past 60.
    EXPECT_NEAR(SignedAngle(PaddleDirection(), Direction(Lock().CurrentTapArea()->Position())), 60.f, 0.01f);
    EXPECT_TRUE(log.Contains("lies within ±60 degrees"));
}

} // namespace
} // namespace vz::test

namespace vz::test {
namespace {

class LayoutAid : public RuntimeFixture {};

TEST_F(LayoutAid, ChekDistFromTapAreaLogsTheRingsRadiusOnceAndChangesNothing) {
    RegisterGameTypes();
    content->AddScene("S", R"({"objects": [
        {"name": "Lock", "id": "lock", "position": [1, 2, 0]},
        {"name": "Area", "id": "area", "position": [4, 6, 0]},
        {"name": "Checker", "components": [{"type": "ChekDistFromTapArea", "LockPos": "lock", "AreaPos": "area"}]},
        {"name": "Unset", "components": [{"type": "ChekDistFromTapArea"}]}]})");
    Start();
    LoadNow("S");
    // Three frames, so that a message written every frame would be counted three times below.
    runtime->RunFrames(3);
    // From (1, 2) to (4, 6) is 3 across and 4 up, which makes a distance of 5.
    EXPECT_EQ(log.Count("name Checker dist 5"), 1);
    EXPECT_TRUE(log.Contains("ChekDistFromTapArea on Unset: LockPos and AreaPos must both be set"));
    EXPECT_EQ(runtime->FindByPath("Area")->Position(), Vec3(4, 6, 0));
}

} // namespace
} // namespace vz::test
