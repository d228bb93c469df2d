// The room list, the shuffled replay, chapters.txt and the room-advance rule.
#include "game/GameTypes.h"
#include "game/core/ChaptersFile.h"
#include "game/core/InGameEvents.h"
#include "game/core/PlayerData.h"
#include "game/core/ScenesInGames.h"
#include "platform/DataFolder.h"
#include "platform/Preferences.h"
#include "support/RuntimeFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>

namespace vz::test {
namespace {

// A room list of `counts` rooms per chapter after room 0 (a jungle room), and a pattern.
std::string ManagerScene(const std::vector<int>& counts, const std::string& pattern) {
    // Indexed like counts, so the first count is for jungle, the second for desert and the third
    // for snow.
    static const char* const kChapter[] = {"JUNGLE", "DESERT", "SNOW"};
    std::string rooms = R"({"Chapter": "JUNGLE", "SceneNames": ["R0"]})";
    // Numbering goes on after room 0 and runs through the chapters in turn. Counts of 2, 2, 2 give
    // 7 rooms: 0 the extra jungle room, 1 and 2 jungle, 3 and 4 desert, 5 and 6 snow. The tests
    // below rely on these indices.
    int n = 1;
    for (int c = 0; c < 3; ++c)
        for (int i = 0; i < counts[static_cast<std::size_t>(c)]; ++i, ++n)
            rooms += std::string(R"(, {"Chapter": ")") + kChapter[c] + R"(", "SceneNames": ["R)" + std::to_string(n) + R"("]})";
    return R"({"objects": [{"name": "Sequencing", "components": [{"type": "ScenesInGames", "_scenesForSingleGame": [)" + rooms +
           R"(], "_shuffledChapters": )" + pattern + "}]}]}";
}

// The usual pattern, one slot for each chapter, so a whole pass is three rooms long.
const std::string kJDS = R"([{"Chapter": "JUNGLE"}, {"Chapter": "DESERT"}, {"Chapter": "SNOW"}])";

// Starts nothing by itself: each test boots the game, often several times, and sets stored values
// in between to play an app restart. PlayerData and chapters.txt carry over from one boot to the
// next, while the manager and the content are built anew.
class Sequencing : public RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        RegisterGameTypes();
        ScenesInGames::Instance = nullptr;
    }
    void TearDown() override {
        ScenesInGames::Instance = nullptr;
        RuntimeFixture::TearDown();
    }
    // Starts the game with the manager scene, keeping the data folder and store of the
    // previous start when `restart` (an app restart).
    ScenesInGames& Boot(const std::vector<int>& counts, const std::string& pattern = kJDS) {
        // The old game goes first, which leaves references from an earlier Boot dangling; tests
        // that compare boots copy the order. The instance is cleared too, because a manager that
        // finds another one in place removes itself.
        runtime.reset();
        ScenesInGames::Instance = nullptr;
        content = std::make_unique<Content>();
        content->AddScene("Boot", ManagerScene(counts, pattern));
        Start();
        LoadNow("Boot");
        runtime->Frame();
        return *ScenesInGames::Instance;
    }
    // Reads one room index from each line and gives an empty list if the file is missing.
    // std::stoi throws on text that is no number, so call this only after a boot has put a valid
    // file in place.
    std::vector<int> FileOrder() {
        auto lines = Platform::Files().ReadLines(ChaptersFile::FileName);
        std::vector<int> order;
        if (lines)
            for (auto& l : *lines) order.push_back(std::stoi(l));
        return order;
    }
};

TEST_F(Sequencing, ThePatternPlacesWholePassesAndLeavesTheRestOut) {
    // A fixed seed makes the draw repeatable.
    Random::Seed(7);
    ScenesInGames& s = Boot({10, 10, 9});
    const auto& order = s.ShuffledScenesToPlay();
    // Of the 29 rooms after room 0, nine passes of three are placed. That uses all nine snow rooms
    // and leaves one jungle and one desert room over.
    ASSERT_EQ(order.size(), 27u);
    std::map<int, int> seen;
    for (std::size_t i = 0; i < order.size(); ++i) {
        int room = order[i];
        EXPECT_NE(room, 0);
        EXPECT_EQ(++seen[room], 1) << "room " << room << " twice";
        // The chapters' enum values follow the pattern, so slot i must hold chapter i % 3: slot 4,
        // for example, is a desert room.
        EXPECT_EQ(static_cast<int>(s.ScenesSingleGame()[static_cast<std::size_t>(room)].Chapter), static_cast<int>(i % 3)) << i;
    }
    int jungle = 0, desert = 0;
    // Jungle rooms are 1 to 10 and desert rooms 11 to 20. Each room absent from the order adds
    // one.
    for (int r = 1; r <= 10; ++r) jungle += !seen.count(r);
    for (int r = 11; r <= 20; ++r) desert += !seen.count(r);
    EXPECT_EQ(jungle, 1);
    EXPECT_EQ(desert, 1);
    EXPECT_EQ(FileOrder(), order);
    EXPECT_EQ(Platform::Files().ReadText(ChaptersFile::FileName)->back(), '\n');
}

TEST_F(Sequencing, RestartsDrawAnewInTheRegularOrderAndKeepTheOrderInTheReplay) {
    Random::Seed(1);
    // Copied by value, since the next Boot destroys the manager that owns the order.
    std::vector<int> first = Boot({3, 3, 3}).ShuffledScenesToPlay();
    std::vector<int> second = Boot({3, 3, 3}).ShuffledScenesToPlay();
    EXPECT_FALSE(ScenesInGames::Instance->ShuffledScenesOn());
    EXPECT_NE(first, second);   // a new order at every start while the regular order runs
    // The stored switch is read at the next boot. From then on the order comes from chapters.txt,
    // which still holds the second draw, and the stored position 2 stays valid.
    PlayerData::SetShuffledRoomsOn(1);
    PlayerData::SetCurrentShuffledRoom(2);
    std::vector<int> kept = Boot({3, 3, 3}).ShuffledScenesToPlay();
    EXPECT_EQ(kept, second);
    EXPECT_TRUE(ScenesInGames::Instance->ShuffledScenesOn());
    EXPECT_EQ(Boot({3, 3, 3}).ShuffledScenesToPlay(), second);
    EXPECT_EQ(PlayerData::CurrentShuffledRoom(), 2);
    // In the replay the stored position is an index into the order, not a room: position 2 means
    // room second[2].
    EXPECT_EQ(ScenesInGames::Instance->CurrentRoomIndex(), second[2]);
}

TEST_F(Sequencing, WinningTheLastRegularRoomTurnsTheReplayOn) {
    ScenesInGames& s = Boot({2, 2, 2});
    PlayerData::SetCurrentRoom(6);   // the last of 7 rooms
    // The regular room stays on 6 instead of running past the list. The replay is switched on both
    // in the store and in the running manager, and starts at position 0 of the order.
    s.AdvanceRoom();
    EXPECT_EQ(PlayerData::CurrentRoom(), 6);
    EXPECT_EQ(PlayerData::ShuffledRoomsOn(), 1);
    EXPECT_TRUE(s.ShuffledScenesOn());
    EXPECT_EQ(PlayerData::NumberOfTimesAllChaptersPassed(), 2);
    EXPECT_EQ(PlayerData::ProgressRoom(), 1);
    EXPECT_EQ(PlayerData::CurrentShuffledRoom(), 0);
    EXPECT_EQ(s.CurrentRoomIndex(), s.ShuffledScenesToPlay()[0]);
}

TEST_F(Sequencing, WinningTheLastShuffledRoomDrawsANewOrder) {
    // Set before the boot, which is when the manager takes the switch over.
    PlayerData::SetShuffledRoomsOn(1);
    ScenesInGames& s = Boot({2, 2, 2});
    ASSERT_TRUE(s.ShuffledScenesOn());
    int length = static_cast<int>(s.ShuffledScenesToPlay().size());
    ASSERT_GT(length, 0);
    PlayerData::SetCurrentRoom(6);
    // The last slot of the order, whatever its length, so the next advance ends the pass.
    PlayerData::SetCurrentShuffledRoom(length - 1);
    // Four relics make the reset to 0 visible.
    PlayerData::SetNumberOfUnlockedRelics(4);
    s.AdvanceRoom();
    EXPECT_EQ(PlayerData::CurrentShuffledRoom(), 0);
    EXPECT_EQ(PlayerData::NumberOfTimesAllChaptersPassed(), 2);
    EXPECT_EQ(PlayerData::NumberOfUnlockedRelics(), 0);
    EXPECT_EQ(PlayerData::CurrentRoom(), 6);
    // The new order must reach the file as well, or a restart would continue with the old one.
    EXPECT_EQ(FileOrder(), s.ShuffledScenesToPlay());
    EXPECT_EQ(static_cast<int>(s.ShuffledScenesToPlay().size()), length);
}

// chapters.txt that cannot be trusted is kept aside whole (chapters.txt.bad) and a new order
// drawn, and the position starts over. A file beyond the bound of the data folder is not
// even read (a 50 MB file of blank lines took gigabytes of memory).
TEST_F(Sequencing, ADamagedChaptersFileIsKeptAsideWhole) {
    const std::string bad[] = {"3\n\n5\n", "3\nx\n", "0\n2\n", "3\n99\n", "", "-2\n", "+3\n", "3 \n",
                               std::string(kMaxDataFileBytes + 1, '\n')};
    for (const std::string& text : bad) {
        const std::string shown = text.substr(0, 12);
        PlayerData::SetShuffledRoomsOn(1);
        Platform::Files().WriteText(ChaptersFile::FileName, text);
        PlayerData::SetCurrentShuffledRoom(1);
        log.Clear();
        ScenesInGames& s = Boot({2, 2, 2});
        EXPECT_TRUE(log.Contains("chapters.txt cannot be trusted")) << shown;
        EXPECT_EQ(PlayerData::CurrentShuffledRoom(), 0) << shown;
        EXPECT_EQ(FileOrder(), s.ShuffledScenesToPlay()) << shown;
        const TextFile aside = Platform::Files().Read("chapters.txt.bad");
        if (text.size() > kMaxDataFileBytes) {
            EXPECT_TRUE(log.Contains("chapters.txt cannot be trusted (it is far too large)"));
            EXPECT_EQ(aside.state, FileRead::TooLarge);
        } else {
            EXPECT_EQ(aside.text, text) << "the damaged file is not kept whole";
        }
    }
    // At the bound a file is read: one that long is no order either, so it is kept aside too.
    Platform::Files().WriteText(ChaptersFile::FileName, std::string(kMaxDataFileBytes, '\n'));
    log.Clear();
    Boot({2, 2, 2});
    EXPECT_TRUE(log.Contains("chapters.txt cannot be trusted (line 1 is not a room index)"));
    // A final empty line and CR LF endings are fine (progress saved before the order had
    // a checksum takes the file as it is).
    Platform::Prefs().DeleteKey("ShuffledOrderChecksum");
    Platform::Files().WriteText(ChaptersFile::FileName, "3\r\n5\r\n6\r\n");
    PlayerData::SetCurrentShuffledRoom(1);
    log.Clear();
    ScenesInGames& s = Boot({2, 2, 2});
    EXPECT_FALSE(log.Contains("cannot be trusted"));
    EXPECT_THAT(s.ShuffledScenesToPlay(), ::testing::ElementsAre(3, 5, 6));
    EXPECT_EQ(PlayerData::CurrentShuffledRoom(), 1);
}

// Data that breaks the pattern's requirement ends the draw instead of hanging.
TEST_F(Sequencing, AShuffleThatCannotBeFilledStopsInsteadOfHanging) {
    ScenesInGames& s = Boot({4, 0, 4});   // no desert room at all
    EXPECT_TRUE(log.Contains("No room of chapter DESERT is left for the shuffled order"));
    EXPECT_EQ(s.ShuffledScenesToPlay().size(), 1u);   // the jungle slot of the first pass
    // Even a draw that was cut short is written out, so the file and the running order agree.
    EXPECT_EQ(FileOrder(), s.ShuffledScenesToPlay());
    log.Clear();
    // An empty pattern has no slots to fill, which gives an empty order and two log messages.
    Boot({2, 2, 2}, "[]");
    EXPECT_TRUE(log.Contains("no chapter pattern"));
    EXPECT_TRUE(log.Contains("The shuffled order is empty"));
}

TEST_F(Sequencing, TooFewRoomsLeaveTheReplayOffAndTheLastRoomPlays) {
    ScenesInGames& s = Boot({1, 1, 1});   // 3 rooms left, 3 slots: no pass fits
    EXPECT_TRUE(s.ShuffledScenesToPlay().empty());
    PlayerData::SetCurrentRoom(3);
    // Room 3 is the last of four. With no order to replay, the advance leaves the player there.
    s.AdvanceRoom();
    EXPECT_FALSE(s.ShuffledScenesOn());
    EXPECT_EQ(s.CurrentRoomIndex(), 3);
    EXPECT_TRUE(log.Contains("the replay stays off"));
}

// Stored values out of range are settled once, at start; the getters only read.
TEST_F(Sequencing, StoredIndicesOutOfRangeAreSettledAtStartAndTheGetterOnlyReads) {
    struct Case { int stored; int used; };
    for (Case c : {Case{-3, 0}, Case{7, 6}, Case{100, 6}, Case{4, 4}}) {
        SCOPED_TRACE(c.stored);
        PlayerData::SetCurrentRoom(c.stored);
        log.Clear();
        ScenesInGames& s = Boot({2, 2, 2});
        EXPECT_EQ(log.Contains("Stored room index " + std::to_string(c.stored) + " is outside the room list of 7 rooms"), c.stored != c.used);
        EXPECT_EQ(PlayerData::CurrentRoom(), c.used);
        EXPECT_EQ(s.CurrentRoomIndex(), c.used);
    }
    ScenesInGames& s = Boot({2, 2, 2});
    PlayerData::SetCurrentRoom(100);   // written out of range after the start
    log.Clear();
    EXPECT_EQ(s.CurrentRoomIndex(), 6);
    EXPECT_EQ(PlayerData::CurrentRoom(), 100);
    EXPECT_TRUE(log.Lines().empty());
    // Far past the end, the advance rule still finds the end of the list.
    PlayerData::SetCurrentRoom(9);
    s.AdvanceRoom();
    EXPECT_EQ(PlayerData::CurrentRoom(), 6);
    EXPECT_TRUE(s.ShuffledScenesOn());
}

// A shuffled position past the end of the order is a pass that was won: counted once at
// start, with the new pass drawn and saved; reading the current room never writes.
TEST_F(Sequencing, AShuffledPositionPastTheEndCountsThePassOnceAtStart) {
    PlayerData::SetShuffledRoomsOn(1);
    const std::vector<int> first = Boot({2, 2, 2}).ShuffledScenesToPlay();
    PlayerData::SetCurrentShuffledRoom(50);
    PlayerData::SetNumberOfTimesAllChaptersPassed(3);
    PlayerData::SetNumberOfUnlockedRelics(4);
    log.Clear();
    ScenesInGames& s = Boot({2, 2, 2});
    EXPECT_TRUE(log.Contains(fmt::format("Stored shuffled position 50 is past the end of the order ({} rooms); the pass is counted and a "
                                         "new one begins",
                                         first.size())));
    EXPECT_EQ(PlayerData::NumberOfTimesAllChaptersPassed(), 4);
    EXPECT_EQ(PlayerData::CurrentShuffledRoom(), 0);
    EXPECT_EQ(PlayerData::NumberOfUnlockedRelics(), 0);
    EXPECT_EQ(FileOrder(), s.ShuffledScenesToPlay());
    EXPECT_EQ(PlayerData::ShuffledOrderChecksum(), ChaptersFile::Checksum(s.ShuffledScenesToPlay()));
    EXPECT_FALSE(Platform::Files().Exists(ChaptersFile::NextFileName));
    EXPECT_EQ(s.CurrentRoomIndex(), s.ShuffledScenesToPlay()[0]);
    // Once settled, a restart changes nothing; a position written past the end later is
    // read as the last one and left for the next start.
    const std::vector<int> settled = s.ShuffledScenesToPlay();   // Boot ends this run's manager
    EXPECT_EQ(Boot({2, 2, 2}).ShuffledScenesToPlay(), settled);
    EXPECT_EQ(PlayerData::NumberOfTimesAllChaptersPassed(), 4);
    ScenesInGames& again = *ScenesInGames::Instance;
    PlayerData::SetCurrentShuffledRoom(9);
    EXPECT_EQ(again.CurrentRoomIndex(), again.ShuffledScenesToPlay().back());
    EXPECT_EQ(PlayerData::CurrentShuffledRoom(), 9);
    EXPECT_EQ(PlayerData::NumberOfTimesAllChaptersPassed(), 4);
}

// What the data folder and the store hold at one moment: what a kill then leaves.
struct SavedState {
    std::map<std::string, std::string> files;
    std::map<std::string, int> ints;
};

const char* const kPassKeys[] = {"SinglePlayerCurrentRoom", "SinglePlayerShuffledRoom", "SinglePlayerShuffledRoomsOn", "ProgressRoom",
                                 "NumberOfTimesAllChaptersPassed", "NumberOfUnlockedRelics", "ShuffledOrderChecksum"};

SavedState SaveNow() {
    SavedState s;
    for (std::string_view name : {ChaptersFile::FileName, ChaptersFile::NextFileName})
        if (auto text = Platform::Files().ReadText(name)) s.files[std::string(name)] = *text;
    for (const char* key : kPassKeys)
        if (Platform::Prefs().HasKey(key)) s.ints[key] = Platform::Prefs().GetInt(key);
    return s;
}

void Restore(const SavedState& s) {
    Platform::SetFiles(MakeMemoryDataFolder());
    Platform::SetPrefs(MakeMemoryPreferences());
    for (const auto& [name, text] : s.files) Platform::Files().WriteText(name, text);
    for (const auto& [key, value] : s.ints) Platform::Prefs().SetInt(key, value);
}

// The memory folder, noting the state at the two moments inside a pass's end where a kill
// matters: the new order written beside the old one (the progress not yet committed: the
// store's part of that moment is what it held before), and the progress committed (the new
// order not yet renamed into place).
class KillPointsFolder final : public IDataFolder {
public:
    explicit KillPointsFolder(std::vector<SavedState>& states) : _states(states), _inner(MakeMemoryDataFolder()) {}
    const std::string& Path() const override { return _inner->Path(); }
    bool Exists(std::string_view n) const override { return _inner->Exists(n); }
    TextFile Read(std::string_view n) const override { return _inner->Read(n); }
    bool WriteText(std::string_view n, std::string_view text) override {
        const bool ok = _inner->WriteText(n, text);
        if (n == ChaptersFile::NextFileName) _states.push_back(SaveNow());
        return ok;
    }
    bool Delete(std::string_view n) override { return _inner->Delete(n); }
    bool Rename(std::string_view from, std::string_view to) override {
        if (from == ChaptersFile::NextFileName) _states.push_back(SaveNow());
        return _inner->Rename(from, to);
    }

private:
    std::vector<SavedState>& _states;
    std::unique_ptr<IDataFolder> _inner;
};

// A kill anywhere in a pass's end leaves an order that belongs to the saved position: the
// old order with the pass's last room still to win, or the new one from its first room.
TEST_F(Sequencing, APassEndKilledAnywhereLeavesTheOrderThatBelongsToTheSavedPosition) {
    PlayerData::SetShuffledRoomsOn(1);
    PlayerData::SetCurrentRoom(6);
    const std::vector<int> old = Boot({3, 3, 3}).ShuffledScenesToPlay();
    ASSERT_FALSE(old.empty());
    PlayerData::SetCurrentShuffledRoom(static_cast<int>(old.size()) - 1);
    const SavedState before = SaveNow();
    std::vector<SavedState> killed;
    Platform::SetFiles(std::make_unique<KillPointsFolder>(killed));
    for (const auto& [name, text] : before.files) Platform::Files().WriteText(name, text);
    ScenesInGames& s = Boot({3, 3, 3});
    ASSERT_EQ(s.ShuffledScenesToPlay(), old);
    s.AdvanceRoom();
    const std::vector<int> next = s.ShuffledScenesToPlay();
    ASSERT_EQ(killed.size(), 2u) << "the new order written, then the progress committed";
    struct Case {
        const char* moment;
        std::vector<int> order;
        int position, passes;
    };
    const Case cases[] = {
        {"the new order written, the progress not yet", old, static_cast<int>(old.size()) - 1, 1},
        {"the progress committed, the new order not yet in place", next, 0, 2},
    };
    killed[0].ints = before.ints;   // nothing of the pass's end was committed yet
    for (std::size_t i = 0; i < 2; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.moment);
        Restore(killed[i]);
        ScenesInGames& after = Boot({3, 3, 3});
        EXPECT_EQ(after.ShuffledScenesToPlay(), c.order);
        EXPECT_EQ(FileOrder(), c.order);
        EXPECT_FALSE(Platform::Files().Exists(ChaptersFile::NextFileName));
        EXPECT_EQ(PlayerData::CurrentShuffledRoom(), c.position);
        EXPECT_EQ(PlayerData::NumberOfTimesAllChaptersPassed(), c.passes);
        EXPECT_EQ(PlayerData::ShuffledOrderChecksum(), ChaptersFile::Checksum(c.order));
        EXPECT_EQ(after.CurrentRoomIndex(), c.order[static_cast<std::size_t>(c.position)]);
    }
    // The end as it was written before: the new order in chapters.txt with the old
    // position. It is seen (the order is not the one saved) and the replay starts over
    // from a fresh order rather than at the old position of another order.
    SavedState torn = before;
    torn.files[std::string(ChaptersFile::FileName)] = ChaptersFile::Format(next);
    Restore(torn);
    log.Clear();
    ScenesInGames& after = Boot({3, 3, 3});
    EXPECT_TRUE(log.Contains("chapters.txt is not the order the progress was saved with; drawing a new shuffled order"));
    EXPECT_EQ(PlayerData::CurrentShuffledRoom(), 0);
    EXPECT_EQ(PlayerData::ShuffledOrderChecksum(), ChaptersFile::Checksum(after.ShuffledScenesToPlay()));
    EXPECT_EQ(FileOrder(), after.ShuffledScenesToPlay());
}

TEST_F(Sequencing, ResetShuffleTurnsTheReplayOffForThisRunOnly) {
    PlayerData::SetShuffledRoomsOn(1);
    ScenesInGames& s = Boot({2, 2, 2});
    // Switches only the running manager. The stored value stays 1, so the next boot has the replay
    // on again.
    InGameEvents::OnResetShuffle();
    EXPECT_FALSE(s.ShuffledScenesOn());
    EXPECT_TRUE(Boot({2, 2, 2}).ShuffledScenesOn());
}

TEST_F(Sequencing, ASecondCopyOfTheManagerRemovesItself) {
    ScenesInGames& s = Boot({2, 2, 2});
    LoadNow("Boot");   // the start-up scene again: its copy goes, the first stays
    // The surplus copy must be gone by the end of this frame, before the managers are counted. The
    // address check shows that the survivor is the first one, not its replacement.
    runtime->Frame();
    EXPECT_EQ(ScenesInGames::Instance.Get(), &s);
    EXPECT_EQ(runtime->FindAll<ScenesInGames>().size(), 1u);
}

} // namespace
} // namespace vz::test
