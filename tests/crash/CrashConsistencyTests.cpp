// Kill -9 anywhere loses nothing: the game plays in a child process on one data folder and
// is killed with SIGKILL at random moments (CRASH_RUNS times, 20 by default; CRASH_SEED
// picks the moments), started again on the same folder each time. After every kill the
// folder is read as the next start reads it, and a probe run on a copy shows the room the
// next start plays.
#include "crash/CrashChild.h"
#include "crash/DataFolderState.h"
#include "game/core/ChaptersFile.h"
#include "platform/Preferences.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <iostream>
#include <optional>

#include <unistd.h>

namespace vz::crash {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// What a run's purchases cost, from its transcript's shop records.
int SpentInTheShop(const fs::path& transcript) {
    std::ifstream in(transcript);
    int spent = 0;
    for (std::string line; std::getline(in, line);) {
        const nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
        if (j.is_object() && j.value("kind", "") == "shop" && j.contains("bought")) spent += j.value("price", 0);
    }
    return spent;
}

int RunsWanted() {
    const char* text = std::getenv("CRASH_RUNS");
    const int runs = text ? std::atoi(text) : 0;
    return runs > 0 ? runs : 20;
}

std::uint64_t MomentSeed() {
    const char* text = std::getenv("CRASH_SEED");
    return text ? std::strtoull(text, nullptr, 10) : 1;
}

// Scene name → room index, from the shipped room list.
std::map<std::string, int> RoomScenes() {
    std::ifstream in(fs::path(VZ_TEST_CONTENT_DIR) / "templates" / "Sequencing.json");
    const nlohmann::json sequencing = nlohmann::json::parse(in);
    std::map<std::string, int> scenes;
    for (const auto& component : sequencing["components"]) {
        if (component.value("type", "") != "ScenesInGames") continue;
        int room = 0;
        for (const auto& record : component["_scenesForSingleGame"]) {
            for (const auto& name : record["SceneNames"]) scenes[name.get<std::string>()] = room;
            ++room;
        }
    }
    return scenes;
}

struct Transcript {
    std::optional<int> firstRoom;        // the room of the first room scene loaded
    std::vector<std::string> errors;     // error lines the game logged
};

Transcript ReadTranscript(const std::string& path, const std::map<std::string, int>& rooms) {
    Transcript t;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        const nlohmann::json record = nlohmann::json::parse(line, nullptr, false);
        if (record.is_discarded()) continue;   // a line cut short by the kill
        const std::string kind = record.value("kind", "");
        if (kind == "scene" && !t.firstRoom && record.contains("name") && record["name"].is_string()) {
            auto it = rooms.find(record["name"].get<std::string>());
            if (it != rooms.end()) t.firstRoom = it->second;
        } else if (kind == "log" && record.value("level", "") == "error") {
            t.errors.push_back(record.value("text", line));
        }
    }
    return t;
}

class CrashConsistency : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "vz-crash-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        work = pattern;
        fs::create_directories(work / "data");
        rooms = RoomScenes();
        for (const auto& [scene, room] : rooms) roomCount = std::max(roomCount, room + 1);
        ASSERT_GT(roomCount, 1);
    }
    void TearDown() override {
        std::error_code ec;
        if (!HasFailure()) fs::remove_all(work, ec);
        else std::cerr << "the data folders are kept in " << work << "\n";
    }

    ChildRun Run(const fs::path& data, ChildPurpose purpose) const {
        ChildRun r;
        r.dataDir = data.string();
        r.transcript = (work / (purpose == ChildPurpose::Play ? "play.jsonl" : "probe.jsonl")).string();
        r.purpose = purpose;
        return r;
    }

    // Starts the next room from a copy of the folder as it is; the room it plays.
    std::optional<int> Probe(const fs::path& copy, std::vector<std::string>& errors) {
        const ChildRun r = Run(copy, ChildPurpose::Probe);
        Child probe(r);
        EXPECT_TRUE(probe.WaitFor(60s)) << "the probe run did not end";
        EXPECT_TRUE(probe.ExitCode() == kBotWon || probe.ExitCode() == kBotOutOfTime) << probe.ExitCode();
        const Transcript t = ReadTranscript(r.transcript, rooms);
        errors = t.errors;
        for (const auto& e : fs::directory_iterator(copy)) {
            const std::string name = e.path().filename().string();
            EXPECT_EQ(name.rfind("prefs.sqlite3.corrupt-", 0), std::string::npos) << "the next start found the store corrupt";
            EXPECT_EQ(name.rfind("prefs.sqlite3.unwritable-", 0), std::string::npos) << "the next start found the store unwritable";
        }
        return t.firstRoom;
    }

    fs::path work;
    std::map<std::string, int> rooms;
    int roomCount = 0;
};

// Progress that moved backwards between two kills, beyond what the room-advance rule does:
// the current room steps back from one past the end to the last room, the shuffled
// position starts again with a new pass (counted in NumberOfTimesAllChaptersPassed) or at 0
// with a new order, and the menu bar's drawn position (ProgressChapter) follows the room
// position back once a new pass or the shuffled replay has moved it below.
// The room position the menu's bar shows: the shuffled one once the replay is on.
long long Position(const DataFolderState& s) {
    return s.Int("SinglePlayerShuffledRoomsOn") > 0 ? s.Int("SinglePlayerShuffledRoom") : s.Int("SinglePlayerCurrentRoom");
}

// Whether the stored shuffled position is past the end of the stored order: the pass was
// done, and a kill cut its bookkeeping short (the next start begins a new pass).
bool PassCutShort(const DataFolderState& s) {
    const auto& order = OrderInForce(s);
    return s.Int("SinglePlayerShuffledRoomsOn") > 0 && order && s.Int("SinglePlayerShuffledRoom") >= static_cast<long long>(order->size());
}

std::vector<std::string> WentBack(const DataFolderState& before, const DataFolderState& after, int roomCount) {
    std::vector<std::string> back;
    const bool newPass = after.Int("NumberOfTimesAllChaptersPassed") > before.Int("NumberOfTimesAllChaptersPassed") ||
                         PassCutShort(before);
    const bool positionBack = newPass || Position(before) < before.Int("ProgressChapter") ||
                              after.Int("SinglePlayerShuffledRoomsOn") > before.Int("SinglePlayerShuffledRoomsOn");
    for (const char* key : kProgressKeys) {
        const long long was = before.Int(key), is = after.Int(key);
        if (is >= was) continue;
        const std::string k = key;
        if (k == "SinglePlayerCurrentRoom" && was >= roomCount && is == roomCount - 1) continue;
        if (k == "SinglePlayerShuffledRoom" && (is == 0 || newPass)) continue;
        // The menu's bar keeps the room position it last drew; once the position has gone
        // back below it, its next drawing follows.
        if (k == "ProgressChapter" && positionBack) continue;
        back.push_back(k + " " + std::to_string(was) + " → " + std::to_string(is));
    }
    return back;
}

// The wallet with what was bought at the shop's stored prices (skin 0 is no purchase; the
// first pet is free, so this counts high, never low).
long long Worth(const DataFolderState& s) {
    return s.Int(kWalletKey) + s.Int("PetPrice") * s.Int("NumberOfPets") + s.Int("SkinPrice") * std::max(0LL, s.Int("NumberOfSkins") - 1);
}

std::string Progress(const DataFolderState& state) {
    std::string text;
    for (const char* key : kProgressKeys) text += std::string(key) + "=" + std::to_string(state.Int(key)) + " ";
    return text;
}

TEST_F(CrashConsistency, KilledAtRandomMomentsTheGameLosesNothingAndPlaysOnWhereItStood) {
    // An uninterrupted run first: how long a run takes, and what it leaves.
    const fs::path reference = work / "reference";
    fs::create_directories(reference);
    const auto started = std::chrono::steady_clock::now();
    {
        Child child(Run(reference, ChildPurpose::Play));
        ASSERT_TRUE(child.WaitFor(120s)) << "an uninterrupted run does not end";
        ASSERT_EQ(child.ExitCode(), 0);
    }
    const auto runTime = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
    const DataFolderState done = ReadDataFolder(reference.string(), (work / "copy").string(), roomCount);
    ASSERT_TRUE(done.problems.empty()) << done.problems.front();
    ASSERT_EQ(done.Int("ProgressRoom"), kRoomsPerRun) << "a run passes its rooms";
    ASSERT_GT(done.Int(kWalletKey), 0) << "a run earns coins";

    // The moment is uniform over the time a run takes. Later rooms take longer than the first
    // ones, so the window follows the runs: it widens after each kill and narrows to a run that
    // ended on its own, so that kills fall everywhere in runs of every length.
    std::mt19937_64 moments(MomentSeed());
    std::chrono::microseconds window = runTime;
    const fs::path data = work / "data";
    DataFolderState last;   // what the folder held after the previous kill
    int kills = 0, probed = 0, passesCutShort = 0;
    for (int run = 1; run <= RunsWanted(); ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        const std::chrono::microseconds delay(std::uniform_int_distribution<long long>(0, window.count())(moments));
        {
            const auto begun = std::chrono::steady_clock::now();
            Child child(Run(data, ChildPurpose::Play));
            const bool killed = child.KillAfter(delay);
            kills += killed;
            const auto took = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - begun);
            window = killed ? std::min<std::chrono::microseconds>(window * 5 / 4, 20s) : std::max(took * 11 / 10, runTime);
        }
        const DataFolderState now = ReadDataFolder(data.string(), (work / "copy").string(), roomCount);
        for (const auto& p : now.problems) ADD_FAILURE() << p << " (killed after " << delay.count() << " µs)";
        // A pass's end (the position past the order, the pass count, the new order) is one
        // write: a kill never leaves the position at the end of a pass without the rest.
        if (PassCutShort(now)) {
            ++passesCutShort;
            ADD_FAILURE() << "a shuffled pass was left at its end without being counted (killed after " << delay.count() << " µs)";
        }
        for (const auto& b : WentBack(last, now, roomCount))
            ADD_FAILURE() << "progress went back: " << b << "\n  before: " << Progress(last) << "\n  after:  " << Progress(now);
        // Every payout completed before the kill is still there, as coins or as what the shop
        // sold for them (a purchase is one commit: the coins go only with the pet or skin).
        EXPECT_GE(Worth(now), Worth(last)) << "the wallet went down without a purchase";
        // The village only grows: every building saved before the kill is still there.
        EXPECT_GE(now.buildings, last.buildings) << "the village lost buildings";

        const std::optional<int> expected = NextRoom(now, roomCount);
        std::vector<std::string> errors;
        const std::optional<int> next = Probe(work / "copy", errors);
        for (const auto& e : errors) ADD_FAILURE() << "the next start logged an error: " << e;
        if (expected) {
            ++probed;
            EXPECT_EQ(next, expected) << "the next start plays another room than the stored progress names";
        }
        last = now;
    }
    // Then the game plays on to the end of a run on the folder that took every kill (the bot
    // may run out of time in a hard room: then it has won fewer).
    int endCode = -1;
    {
        Child child(Run(data, ChildPurpose::Play));
        ASSERT_TRUE(child.WaitFor(120s));
        endCode = child.ExitCode();
        EXPECT_TRUE(endCode == kBotWon || endCode == kBotOutOfTime) << endCode;
    }
    const DataFolderState end = ReadDataFolder(data.string(), (work / "copy").string(), roomCount);
    for (const auto& p : end.problems) ADD_FAILURE() << p;
    for (const auto& b : WentBack(last, end, roomCount)) ADD_FAILURE() << "progress went back: " << b;
    if (endCode == kBotWon) {
        EXPECT_GE(end.Int("ProgressRoom") - last.Int("ProgressRoom"), kRoomsPerRun);
    }
    EXPECT_GT(kills, 0) << "no run was killed before it ended";
    RecordProperty("runs", RunsWanted());
    RecordProperty("killed", kills);
    RecordProperty("rooms_probed", probed);
    RecordProperty("passes_cut_short", passesCutShort);
    std::cout << "crash test: " << RunsWanted() << " runs, " << kills << " killed before their end, " << probed
              << " next rooms probed, " << end.Int("ProgressRoom") << " rooms passed in all, a run takes "
              << runTime.count() / 1000 << " ms; " << passesCutShort << " shuffled passes cut short between their last room and their count\n";
}

// The disk fills up: the game, killed at random moments while it cannot write a byte (no
// file may grow, as on a full disk), loses none of what it had saved before, moves nothing
// aside, never claims a room it could not save, and — room on the disk again — plays on
// from where it stood.
TEST_F(CrashConsistency, KilledWhileTheDiskIsFullTheGameKeepsWhatItHadSavedAndPlaysOnWhereItStood) {
    const fs::path data = work / "data";
    const auto started = std::chrono::steady_clock::now();
    {
        Child child(Run(data, ChildPurpose::Play));
        ASSERT_TRUE(child.WaitFor(120s));
        ASSERT_EQ(child.ExitCode(), kBotWon);
    }
    const auto runTime = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
    const DataFolderState saved = ReadDataFolder(data.string(), (work / "copy").string(), roomCount);
    ASSERT_TRUE(saved.problems.empty()) << saved.problems.front();
    ASSERT_EQ(saved.Int("ProgressRoom"), kRoomsPerRun);

    std::mt19937_64 moments(MomentSeed());
    int kills = 0;
    const int runs = std::max(4, RunsWanted() / 4);
    for (int run = 1; run <= runs; ++run) {
        SCOPED_TRACE("run on a full disk " + std::to_string(run));
        const std::chrono::microseconds delay(std::uniform_int_distribution<long long>(0, runTime.count())(moments));
        {
            ChildRun full = Run(data, ChildPurpose::Play);
            full.transcript.clear();   // it could not be written either
            full.fileSizeLimit = 0;
            Child child(full);
            const bool killed = child.KillAfter(delay);
            kills += killed;
            if (!killed) {
                EXPECT_EQ(child.ExitCode(), kProgressNotSaved) << "a run that saved nothing claimed its rooms";
            }
        }
        const DataFolderState now = ReadDataFolder(data.string(), (work / "copy").string(), roomCount);
        for (const auto& p : now.problems) ADD_FAILURE() << p << " (killed after " << delay.count() << " µs)";
        for (const char* key : kProgressKeys) EXPECT_EQ(now.Int(key), saved.Int(key)) << key;
        EXPECT_EQ(now.Int(kWalletKey), saved.Int(kWalletKey)) << "the wallet changed on a full disk";
        std::vector<std::string> errors;
        EXPECT_EQ(Probe(work / "copy", errors), NextRoom(saved, roomCount)) << "the next start plays another room";
        for (const auto& e : errors) ADD_FAILURE() << "the next start logged an error: " << e;
    }
    // Room again: the game plays on from where it stood before the disk filled up.
    {
        Child child(Run(data, ChildPurpose::Play));
        ASSERT_TRUE(child.WaitFor(120s));
        EXPECT_EQ(child.ExitCode(), kBotWon);
    }
    const DataFolderState end = ReadDataFolder(data.string(), (work / "copy").string(), roomCount);
    for (const auto& p : end.problems) ADD_FAILURE() << p;
    EXPECT_EQ(end.Int("ProgressRoom"), saved.Int("ProgressRoom") + kRoomsPerRun);
    // The rooms paid into the wallet (what the shop took out of it on the way is no loss).
    EXPECT_GT(end.Int(kWalletKey) + SpentInTheShop(work / "play.jsonl"), saved.Int(kWalletKey));
    RecordProperty("killed_on_a_full_disk", kills);
}

// The checks themselves see the faults they are there for.
TEST(DataFolderChecks, ATornFileACorruptStoreAndAnUnknownFileAreReported) {
    const fs::path dir = fs::temp_directory_path() / ("vz-crash-checks-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    auto write = [&](const std::string& name, const std::string& text) { std::ofstream(dir / name, std::ios::binary) << text; };
    write("chapters.txt", "3\n5\n");
    write("timers.txt", "[]");
    write("timers.txt.tmp-12345", "[{\"Tim");   // a write cut short: allowed
    write("house.txt", "{\"BuildingIndexes\":[3],\"Positions\":[{\"x\":1.0,\"y\":0.0,\"z\":2.0}],\"Rotations\":[{\"x\":0.0,\"y\":0.0,\"z\":0.0}]}");
    write("house.txt.tmp-777", "{\"Build");
    DataFolderState good = ReadDataFolder(dir.string(), (dir.string() + "-copy"), 9);
    EXPECT_TRUE(good.problems.empty()) << good.problems.front();
    ASSERT_TRUE(good.shuffledOrder);
    EXPECT_EQ(*good.shuffledOrder, (std::vector<int>{3, 5}));
    EXPECT_EQ(good.buildings, 1u);

    // A first start killed before its store got its table leaves an empty file (with or
    // without its journal): nothing had been written, the next start takes it for a fresh
    // store. A database holding something else than the game's table is a fault.
    write("prefs.sqlite3", "");
    write("prefs.sqlite3-journal", "");
    DataFolderState untouched = ReadDataFolder(dir.string(), (dir.string() + "-copy"), 9);
    EXPECT_TRUE(untouched.problems.empty()) << untouched.problems.front();
    EXPECT_TRUE(untouched.ints.empty());
    fs::remove(dir / "prefs.sqlite3-journal");
    {
        sqlite3* db = nullptr;
        sqlite3_open((dir / "prefs.sqlite3").c_str(), &db);
        sqlite3_exec(db, "CREATE TABLE other (x)", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    EXPECT_FALSE(ReadDataFolder(dir.string(), (dir.string() + "-copy"), 9).problems.empty()) << "a store without its table";
    fs::remove(dir / "prefs.sqlite3");

    const std::pair<std::string, std::string> faults[] = {
        {"chapters.txt", "3\n\n5\n"},                   // a line that is no room
        {"timers.txt", "[{\"TimerTag\":\"Wheel\""},     // torn JSON
        {"house.txt", "{\"BuildingIndexes\":[3],\"Positions\":[{\"x\":1"},   // torn
        {"house.txt", "{\"BuildingIndexes\":[3],\"Positions\":[],\"Rotations\":[]}"},   // lists of different lengths
        {"house.txt.bad", "?"},                         // the game found one damaged
        {"prefs.sqlite3", std::string("SQLite format 3\0", 16) + std::string(200, 'x')},
        {"notes.bin", "?"},
    };
    for (const auto& [name, text] : faults) {
        write(name, text);
        const DataFolderState bad = ReadDataFolder(dir.string(), dir.string() + "-copy", 9);
        EXPECT_FALSE(bad.problems.empty()) << name;
        fs::remove(dir / name);
        if (name == "chapters.txt") write("chapters.txt", "3\n5\n");
        if (name == "timers.txt") write("timers.txt", "[]");
        if (name == "house.txt") write("house.txt", "{}");
    }
    fs::remove_all(dir);
    fs::remove_all(dir.string() + "-copy");
}

// A pass's end torn between chapters.txt and the store: the order in force is checked
// against the checksum the progress was saved with, and a chapters-next.txt counts only
// when the progress was saved with it.
TEST(DataFolderChecks, AShuffledOrderThatIsNotTheSavedOneIsReported) {
    const fs::path dir = fs::temp_directory_path() / ("vz-crash-order-" + std::to_string(getpid()));
    const std::string copy = dir.string() + "-copy";
    const std::vector<int> oldOrder{3, 5, 7}, newOrder{5, 7, 3};
    struct Case {
        const char* name;
        std::vector<int> chapters, next;   // next empty: no chapters-next.txt
        std::vector<int> saved;            // the order whose checksum the store holds
        int position;
        bool torn;
        std::optional<int> nextRoom;
    };
    const Case cases[] = {
        {"the saved order", oldOrder, {}, oldOrder, 2, false, 7},
        {"the new order beside the old position", newOrder, {}, oldOrder, 2, true, 3},
        {"the old order beside the new position", oldOrder, {}, newOrder, 0, true, 3},
        {"the new order written, the progress not yet", oldOrder, newOrder, oldOrder, 2, false, 7},
        {"the progress saved, the rename not yet", oldOrder, newOrder, newOrder, 0, false, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        {
            auto prefs = OpenSqlitePreferences(dir.string());
            prefs->SetInt("SinglePlayerShuffledRoomsOn", 1);
            prefs->SetInt("SinglePlayerShuffledRoom", c.position);
            prefs->SetInt(kOrderChecksumKey, ChaptersFile::Checksum(c.saved));
        }
        std::ofstream(dir / "chapters.txt", std::ios::binary) << ChaptersFile::Format(c.chapters);
        if (!c.next.empty()) std::ofstream(dir / "chapters-next.txt", std::ios::binary) << ChaptersFile::Format(c.next);
        const DataFolderState state = ReadDataFolder(dir.string(), copy, 9);
        bool torn = false;
        for (const auto& p : state.problems) torn = torn || p.find("is not the one the progress was saved with") != std::string::npos;
        EXPECT_EQ(torn, c.torn);
        EXPECT_EQ(state.problems.size(), c.torn ? 1u : 0u);
        EXPECT_EQ(NextRoom(state, 9), c.nextRoom);
    }
    fs::remove_all(dir);
    fs::remove_all(copy);
}

} // namespace
} // namespace vz::crash
