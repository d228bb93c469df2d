// End to end: the vezer executable played by its autoplay bot from a fresh data folder,
// through the same touches and presses a person makes.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class Autoplay : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("vezer-e2e-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        if (!HasFailure()) fs::remove_all(dir);
    }

    struct Run {
        int code = -1;
        nlohmann::json summary;
        fs::path transcript;
    };

    // One autoplay in a data folder of its own; `script` (may be empty) runs alongside.
    Run Play(const std::string& name, const std::string& extra, const std::string& script = {}) {
        Run run;
        const fs::path data = dir / (name + "-data");
        const fs::path json = dir / (name + ".json");
        run.transcript = dir / (name + ".jsonl");
        std::string args = " --headless --autoplay --quiet --data-dir " + data.string() + " --summary-json " + json.string() +
                           " --transcript " + run.transcript.string() + " " + extra;
        if (!script.empty()) {
            std::ofstream(dir / (name + ".txt")) << script;
            args += " --script " + (dir / (name + ".txt")).string();
        }
        const std::string command = std::string(VZ_TEST_BIN_DIR) + "/vezer" + args + " >" + (dir / (name + ".out")).string() + " 2>&1";
        const int status = std::system(command.c_str());
        run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (fs::exists(json)) run.summary = nlohmann::json::parse(ReadAll(json), nullptr, false);
        return run;
    }

    static int Count(const std::string& text, const std::string& what) {
        int n = 0;
        for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    }

    // A player who reads every trap right is never killed, nor even hit: the rooms are fair.
    static void ExpectNoHitInAnyRoom(const nlohmann::json& summary) {
        for (const auto& room : summary["rooms"]) {
            EXPECT_EQ(room["deaths"], 0) << "room " << room["index"] << ": " << room["deaths_by"].dump();
            EXPECT_EQ(room["hits"], 0) << "room " << room["index"] << ": " << room["hits_by"].dump();
        }
    }

    // Each room's hits and deaths are told by the kind of trap behind them, and so is the
    // whole run's.
    static void ExpectHitsByTrapAddUp(const nlohmann::json& summary) {
        std::map<std::string, int> hits, deaths;
        for (const auto& room : summary["rooms"]) {
            int roomHits = 0, roomDeaths = 0;
            for (const auto& [kind, n] : room["hits_by"].items()) {
                EXPECT_EQ(kind.rfind("Trap", 0), 0u) << kind;
                roomHits += n.get<int>();
                hits[kind] += n.get<int>();
            }
            for (const auto& [kind, n] : room["deaths_by"].items()) {
                roomDeaths += n.get<int>();
                deaths[kind] += n.get<int>();
            }
            EXPECT_EQ(roomHits, room["hits"].get<int>());
            EXPECT_EQ(roomDeaths, room["deaths"].get<int>());
        }
        using Counts = std::map<std::string, int>;
        EXPECT_EQ(summary["hits_by_trap"].get<Counts>(), hits);
        EXPECT_EQ(summary["deaths_by_trap"].get<Counts>(), deaths);
    }

    fs::path dir;
};

// Every shipped room in order, won, and the game switched to the shuffled replay after the last.
TEST_F(Autoplay, AFreshProfileWinsEveryShippedRoomAndTurnsOnTheShuffledReplay) {
    Run run = Play("all", "--seed 3");
    ASSERT_EQ(run.code, 0) << ReadAll(dir / "all.out");
    ASSERT_TRUE(run.summary.is_object());
    const auto& rooms = run.summary["rooms"];
    ASSERT_FALSE(rooms.empty());
    EXPECT_EQ(run.summary["rooms_won"], rooms.size());
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        EXPECT_EQ(rooms[i]["index"], i) << "the rooms are played in the designed order";
        EXPECT_TRUE(rooms[i]["won"].get<bool>()) << "room " << i;
        EXPECT_GT(rooms[i]["seconds"].get<double>(), 0.0);
    }
    EXPECT_TRUE(run.summary["shuffled_replay"].get<bool>());
    EXPECT_GT(run.summary["simulated_seconds"].get<double>(), run.summary["wall_seconds"].get<double>());
    EXPECT_EQ(run.summary["skill"], "perfect");
    ExpectHitsByTrapAddUp(run.summary);
    ExpectNoHitInAnyRoom(run.summary);
}

// The same seed gives the same run: the bot decides only from what the game shows.
TEST_F(Autoplay, ASeededRunRepeatsItsTranscriptByteForByte) {
    // From the terms through room 0 and its result screens into room 1.
    Run first = Play("first", "--seed 11 --rooms 2");
    Run second = Play("second", "--seed 11 --rooms 2");
    ASSERT_EQ(first.code, 0) << ReadAll(dir / "first.out");
    const std::string a = ReadAll(first.transcript), b = ReadAll(second.transcript);
    ASSERT_GT(Count(a, "\"kind\":\"autoplay\""), 3) << "the bot pressed the terms and the tutorial";
    ASSERT_GT(Count(a, "\"reached\""), 100) << "the heroine walked";
    EXPECT_GT(Count(a, "\"lock\":\"hit\""), 0) << "the bot opened a lock";
    EXPECT_GT(Count(a, "\"coins_paid\""), 0) << "the bot went through a level-completed screen";
    EXPECT_TRUE(a == b) << "the transcripts differ";
}

// Without ads the bot still gets through every shipped room (its defeats are tried again,
// its double gold turned down): nothing it needs is behind an advertisement.
TEST_F(Autoplay, WithoutAdsEveryShippedRoomIsStillWon) {
    Run run = Play("noads", "--seed 5", "0 fill off\n");
    ASSERT_EQ(run.code, 0) << ReadAll(dir / "noads.out");
    EXPECT_EQ(run.summary["rooms_won"], 9);
    EXPECT_EQ(run.summary["ads_watched"], 0);
    EXPECT_EQ(Count(ReadAll(run.transcript), "\"callback\":\"reward\""), 0);
    ExpectNoHitInAnyRoom(run.summary);
}

// Room 0 under each movement scheme the settings offer.
TEST_F(Autoplay, EachMovementSchemeFinishesRoomZero) {
    const struct {
        const char* name;
        int type;
    } schemes[] = {{"grid", 0}, {"free", 1}, {"checkpoint", 2}};
    for (const auto& s : schemes) {
        Run run = Play(s.name, "--seed 2 --rooms 1", "0 pref MovementType int " + std::to_string(s.type) + "\n");
        EXPECT_EQ(run.code, 0) << s.name << ": " << ReadAll(dir / (std::string(s.name) + ".out"));
        EXPECT_EQ(run.summary.value("rooms_won", -1), 1) << s.name;
    }
}

// The human skill over every shipped room with a few seeds: a person's reaction time and its
// spread catch her now and then; the summary says who played and which traps hit her. No
// room is unfair: none takes four deaths.
TEST_F(Autoplay, TheHumanSkillPlaysEveryShippedRoomAndIsHitNowAndThen) {
    int hits = 0;
    for (int seed : {1, 3, 4}) {
        const std::string name = "human" + std::to_string(seed);
        Run run = Play(name, "--autoplay-skill human --seed " + std::to_string(seed));
        ASSERT_EQ(run.code, 0) << ReadAll(dir / (name + ".out"));
        EXPECT_EQ(run.summary["skill"], "human");
        EXPECT_EQ(run.summary["rooms_won"], 9);
        ExpectHitsByTrapAddUp(run.summary);
        for (const auto& room : run.summary["rooms"]) EXPECT_LT(room["deaths"].get<int>(), 4) << "seed " << seed << " room " << room["index"];
        for (const auto& [kind, n] : run.summary["hits_by_trap"].items()) hits += n.get<int>();
        EXPECT_NE(ReadAll(dir / (name + ".out")).find("(skill human)"), std::string::npos);
    }
    EXPECT_GT(hits, 0) << "a person is hit now and then";
}

} // namespace
