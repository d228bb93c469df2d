// End to end: the whole game from a fresh profile in one run of the bot, with ads and
// without — the terms, the benchmark, the tutorial, every shipped room, the gift box, the
// village greeting and the milestone visits, the shop, the wheel, and the shuffled replay
// through one whole pass.
#include "support/FileText.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Together with the next constant this sets the length of the run, 63 rooms, and the split in the
// summary check: entries 0 to 32 must be the shipped rooms in order, the 30 after them the replay.
constexpr int kShippedRooms = 33;
constexpr int kShuffledRooms = 30;   // a pass of the replay: the rooms after the first three

struct Steps {
    bool terms = false, benchmark = false, tutorial = false, giftBox = false, greeting = false, wheelSpin = false;
    int villageVisits = 0;
};

// Folds the transcript, one JSON value per line, into a Steps. The flags are or-ed, so a step seen
// once stays seen whatever follows, and the order of the steps is not checked. A file that cannot
// be opened gives no lines and so leaves everything false or zero.
Steps Read(const fs::path& transcript) {
    Steps s;
    std::ifstream in(transcript);
    std::string line;
    while (std::getline(in, line)) {
        // With exceptions turned off, a line that does not parse becomes a discarded value, which
        // is not an object and is skipped below.
        const nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
        if (!j.is_object()) continue;
        // A missing key or a value of another type reads as an empty string, so the comparisons
        // below are simply false for it.
        const auto text = [&](const char* key) { return j.contains(key) && j[key].is_string() ? j[key].get<std::string>() : std::string(); };
        s.terms |= text("popup") == "TermsCanvas/TermsPopup" && j.value("shown", false);
        s.benchmark |= text("kind") == "scene" && text("name") == "BenchmarkScene";
        s.tutorial |= text("screen") == "InGameCanvas/TutorialScreen" && j.value("shown", false);
        s.giftBox |= text("gift") == "opened";
        s.greeting |= text("gift") == "village";
        s.wheelSpin |= text("kind") == "wheel" && j.contains("spin");
        // The bool adds 1 or 0, so visits are counted here where the other steps are only flagged.
        s.villageVisits += text("kind") == "scene" && text("name") == "BuildingScene";
    }
    return s;
}

using vz::test::ReadAll;

TEST(WholeGame, AFreshProfilePlaysTheWholeGameIntoTheReplayAndThroughOnePassWithAdsAndWithout) {
    struct Case {
        const char* name;
        const char* script;
        bool ads;
    };
    for (const Case c : {Case{"ads", "", true}, Case{"noads", "0 fill off\n", false}}) {
        SCOPED_TRACE(c.name);
        // The process id and the case name keep runs going on at the same time apart. The folder
        // is emptied first because process ids come round again.
        const fs::path dir = fs::temp_directory_path() / ("vezer-whole-" + std::to_string(::getpid()) + "-" + c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        // The temporary stream closes at the end of this statement, so the script is on disk
        // before the command starts.
        std::ofstream(dir / "script.txt") << c.script;
        const std::string command = std::string(VZ_TEST_BIN_DIR) + "/vezer --headless --autoplay --seed 3 --quiet --rooms " +
                                    std::to_string(kShippedRooms + kShuffledRooms) + " --data-dir " + (dir / "data").string() +
                                    " --summary-json " + (dir / "summary.json").string() + " --transcript " + (dir / "run.jsonl").string() +
                                    " --script " + (dir / "script.txt").string() + " >" + (dir / "out.txt").string() + " 2>&1";
        // The result is a wait status, so WIFEXITED has to be asked before the exit code means
        // anything.
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ReadAll(dir / "out.txt");
        const nlohmann::json summary = nlohmann::json::parse(ReadAll(dir / "summary.json"), nullptr, false);
        ASSERT_TRUE(summary.is_object());

        const Steps steps = Read(dir / "run.jsonl");
        EXPECT_TRUE(steps.terms);
        EXPECT_TRUE(steps.benchmark);
        EXPECT_TRUE(steps.tutorial);
        EXPECT_TRUE(steps.giftBox) << "the gift box after the second room";
        EXPECT_TRUE(steps.greeting) << "the village greeting after the third";
        EXPECT_TRUE(steps.wheelSpin);
        EXPECT_GE(steps.villageVisits, summary["milestone_buildings"].get<int>());
        EXPECT_GE(summary["milestone_buildings"].get<int>(), 3);
        EXPECT_FALSE(summary["collection"]["bought"].empty()) << "the shop sold something";

        // Every shipped room in order, then one whole pass of the replay: each of its rooms once.
        const auto& rooms = summary["rooms"];
        ASSERT_EQ(rooms.size(), static_cast<std::size_t>(kShippedRooms + kShuffledRooms));
        std::set<int> pass;
        for (std::size_t i = 0; i < rooms.size(); ++i) {
            EXPECT_TRUE(rooms[i]["won"].get<bool>()) << i;
            if (i < static_cast<std::size_t>(kShippedRooms)) {
                EXPECT_EQ(rooms[i]["index"], i);
            } else {
                // A repeated index collapses in the set, so 30 entries give a size of 30 only when
                // all of them differ.
                pass.insert(rooms[i]["index"].get<int>());
            }
        }
        EXPECT_EQ(pass.size(), static_cast<std::size_t>(kShuffledRooms)) << "no room twice in a pass";
        EXPECT_TRUE(summary["shuffled_replay"].get<bool>());
        // Checks both directions: with ads at least one was watched, with the fill off none was.
        EXPECT_EQ(summary["ads_watched"].get<int>() > 0, c.ads);
        // HasFailure looks at the whole test, so a failure in the first case also keeps the folder
        // of the second.
        if (!HasFailure()) fs::remove_all(dir);
    }
}

} // namespace
