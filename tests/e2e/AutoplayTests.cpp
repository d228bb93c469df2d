// End to end: the vezer executable played by its autoplay bot from a fresh data folder,
// through the same touches and presses a person makes.
#include "support/FileText.h"

#include <gtest/gtest.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <fstream>
#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

using vz::test::ReadAll;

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

    // One autoplay in a data folder of its own (that of the run named `folder`, when
    // given: a restart); `script` (may be empty) runs alongside. Without `autoplay`, a
    // headless run of the script alone.
    Run Play(const std::string& name, const std::string& extra, const std::string& script = {}, const std::string& folder = {},
             bool autoplay = true) {
        Run run;
        const fs::path data = dir / ((folder.empty() ? name : folder) + "-data");
        const fs::path json = dir / (name + ".json");
        run.transcript = dir / (name + ".jsonl");
        std::string args = std::string(" --headless") + (autoplay ? " --autoplay --summary-json " + json.string() : "") + " --quiet --data-dir " +
                           data.string() + " --transcript " + run.transcript.string() + " " + extra;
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

    // The 33 rooms in the designed order, then one whole pass of the shuffled replay: a
    // jungle, a desert and a snow room, none of them room 0.
    static void ExpectEveryRoomAndAShuffledPass(const nlohmann::json& summary) {
        const auto& rooms = summary["rooms"];
        ASSERT_EQ(rooms.size(), kRooms + 3);
        EXPECT_EQ(summary["rooms_won"], kRooms + 3);
        for (std::size_t i = 0; i < rooms.size(); ++i) {
            EXPECT_TRUE(rooms[i]["won"].get<bool>()) << "room " << i;
            EXPECT_GT(rooms[i]["seconds"].get<double>(), 0.0);
            EXPECT_EQ(rooms[i]["shuffled"].get<bool>(), i >= kRooms) << i;
            if (i < kRooms) {
                EXPECT_EQ(rooms[i]["index"], i) << "the rooms are played in the designed order";
            }
        }
        std::vector<std::string> pass;
        for (std::size_t i = kRooms; i < rooms.size(); ++i) {
            pass.push_back(rooms[i]["chapter"].get<std::string>());
            EXPECT_GT(rooms[i]["index"].get<int>(), 0) << "the tutorial room is not replayed";
        }
        EXPECT_EQ(pass, (std::vector<std::string>{"jungle", "desert", "snow"}));
        EXPECT_TRUE(summary["shuffled_replay"].get<bool>());
    }

    static constexpr std::size_t kRooms = 33;
    fs::path dir;
};

// Every shipped room in order, won, and one whole pass of the shuffled replay after the last.
TEST_F(Autoplay, AFreshProfileWinsEveryShippedRoomAndAPassOfTheShuffledReplay) {
    Run run = Play("all", "--seed 3 --rooms 36");
    ASSERT_EQ(run.code, 0) << ReadAll(dir / "all.out");
    ASSERT_TRUE(run.summary.is_object());
    ExpectEveryRoomAndAShuffledPass(run.summary);
    EXPECT_GT(run.summary["simulated_seconds"].get<double>(), run.summary["wall_seconds"].get<double>());
    EXPECT_EQ(run.summary["skill"], "perfect");
    ExpectHitsByTrapAddUp(run.summary);
    ExpectNoHitInAnyRoom(run.summary);
    // On the way it bought a pet and a skin in the shop, and wears and takes along what it chose
    // last: the last of the catalogue bought, or (over 33 rooms) one the wheel gave on the way.
    const auto& collection = run.summary["collection"];
    std::set<std::string> kinds;
    for (const auto& b : collection["bought"]) kinds.insert(b["kind"].get<std::string>());
    EXPECT_EQ(kinds, (std::set<std::string>{"pet", "skin"}));
    EXPECT_GE(collection["pets"].size(), 2u);
    EXPECT_GE(collection["skins"].size(), 2u);
    const auto owned = [](const nlohmann::json& list, const nlohmann::json& one) {
        return std::find(list.begin(), list.end(), one) != list.end();
    };
    EXPECT_TRUE(owned(collection["pets"], collection["pet"])) << collection.dump();
    EXPECT_TRUE(owned(collection["skins"], collection["skin"])) << collection.dump();
    EXPECT_NE(collection["skin"], collection["skins"].front()) << "a skin of its own choice, not the first";
    EXPECT_NE(collection["pet"], collection["pets"].front()) << "a pet of its own choice, not the first";
}

// From a fresh profile: the first pet comes in the gift box after the second room, the bot buys
// the next one as soon as its coins allow (after the third), chooses it, and the bird fetches
// the coin clusters of the next room, whose coins count them.
TEST_F(Autoplay, TheBotBuysAPetAndTheBirdFetchesClustersInTheNextRoom) {
    Run run = Play("shop", "--seed 3 --rooms 4");
    ASSERT_EQ(run.code, 0) << ReadAll(dir / "shop.out");
    const auto& collection = run.summary["collection"];
    ASSERT_EQ(collection["bought"].size(), 1u);
    EXPECT_EQ(collection["bought"][0]["kind"], "pet");
    EXPECT_EQ(collection["bought"][0]["name"], "Crow");
    EXPECT_EQ(collection["bought"][0]["price"], 1500);
    // The gift box's toucan, the crow bought, and any pet the wheel paid after the fourth room.
    std::size_t wheelPets = 0;
    for (const auto& spin : run.summary["wheel"]["paid"]) wheelPets += spin["paid"] == "a pet";
    ASSERT_EQ(collection["pets"].size(), 2 + wheelPets);
    EXPECT_EQ(collection["pets"][0], "TOUCAN");
    EXPECT_EQ(collection["pets"][1], "CROW");
    EXPECT_EQ(collection["pet"], "CROW");
    EXPECT_TRUE(ReadAll(dir / "shop.out").find("bought the pet Crow for 1500 coins") != std::string::npos);

    // The transcript after the purchase: the bird flies off to clusters and each pays 40.
    std::ifstream in(run.transcript);
    std::string line;
    bool bought = false;
    int fetches = 0, clusters = 0;
    while (std::getline(in, line)) {
        if (line.find("\"bought\":\"pet\"") != std::string::npos) bought = true;
        if (!bought) continue;
        fetches += line.find("\"kind\":\"pet\"") != std::string::npos && line.find("\"fetch\"") != std::string::npos;
        clusters += line.find("\"picked\":\"CoinCluster\",\"value\":40") != std::string::npos;
    }
    ASSERT_TRUE(bought);
    EXPECT_GT(fetches, 0);
    EXPECT_EQ(clusters, fetches) << "every cluster flown to is taken";
    // The room after the purchase counts its clusters' coins (doubled, with the double gold).
    const auto& last = run.summary["rooms"].back();
    EXPECT_GE(last["coins"].get<int>(), 40 * clusters);
}

// From a fresh profile: the gift box after the second room (opened: the first pet), the
// village greeting after the third and with it the village's first visit (its first milestone
// choice built, then back to the menu), and
// after the fourth the wheel opens by itself with its free spin, which the bot takes and
// which pays; twelve hours on the wall clock later the next spin is free again.
TEST_F(Autoplay, TheGiftBoxTheVillageGreetingAndTheWheelsFreeSpinsComeInTurn) {
    // Room 5 is well under way at 400 s of simulated time (the free spin came at about 330 s).
    Run run = Play("gifts", "--seed 3 --rooms 6", "400 clock +43300\n");
    ASSERT_EQ(run.code, 0) << ReadAll(dir / "gifts.out");
    std::ifstream in(run.transcript);
    std::string line;
    std::vector<std::string> steps;
    while (std::getline(in, line)) {
        const nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
        if (!j.is_object()) continue;
        const auto text = [&](const char* key) { return j.contains(key) && j[key].is_string() ? j[key].get<std::string>() : std::string(); };
        if (text("next") == "gift") steps.push_back("gift after room 2");
        if (text("gift") == "opened") steps.push_back("box opened");
        if (text("pet") == "TOUCAN" && j.value("number", -1) == 0) steps.push_back("pet 0");
        if (text("gift") == "village") steps.push_back("greeting");
        if (text("kind") == "scene" && text("name") == "BuildingScene") steps.push_back("village");
        if (text("kind") == "village" && j.contains("milestone")) steps.push_back("milestone built");
        // The menu the village's close button goes back to.
        if (text("kind") == "scene" && text("name") == "MenuScene" && !steps.empty() && steps.back() == "milestone built")
            steps.push_back("menu");
        if (text("kind") == "wheel" && j.contains("spin")) steps.push_back(text("spin") + " spin");
    }
    ASSERT_GE(steps.size(), 9u) << ReadAll(dir / "gifts.out");
    EXPECT_EQ(std::vector<std::string>(steps.begin(), steps.begin() + 8),
              (std::vector<std::string>{"gift after room 2", "pet 0", "box opened", "greeting", "village", "milestone built", "menu",
                                        "free spin"}));
    EXPECT_EQ(run.summary["milestone_buildings"].get<int>(), 2) << "the greeting's visit and the sixth room's";
    const auto& wheel = run.summary["wheel"];
    int free = 0;
    for (const auto& spin : wheel["paid"]) free += spin["kind"] == "free";
    EXPECT_EQ(free, 2) << "the spin after the fourth room and the one twelve hours later";
    EXPECT_EQ(wheel["spins"].get<std::size_t>(), wheel["paid"].size()) << "every spin paid something";
    EXPECT_TRUE(ReadAll(dir / "gifts.out").find("wheel: ") != std::string::npos);
    // What the wheel paid in coins is not counted as the rooms' coins.
    int rooms = 0;
    for (const auto& r : run.summary["rooms"]) rooms += r["coins"].get<int>();
    EXPECT_EQ(run.summary["coins"].get<int>(), rooms);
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

// Without ads the bot still gets through every shipped room and a pass of the replay (its
// defeats are tried again, its double gold turned down): nothing it needs is behind an
// advertisement.
TEST_F(Autoplay, WithoutAdsEveryShippedRoomAndAPassOfTheShuffledReplayAreStillWon) {
    Run run = Play("noads", "--seed 5 --rooms 36", "0 fill off\n");
    ASSERT_EQ(run.code, 0) << ReadAll(dir / "noads.out");
    ExpectEveryRoomAndAShuffledPass(run.summary);
    EXPECT_EQ(run.summary["ads_watched"], 0);
    EXPECT_EQ(Count(ReadAll(run.transcript), "\"callback\":\"reward\""), 0);
    ExpectNoHitInAnyRoom(run.summary);
}

// The seventh room is reached through the village: the milestone visit after the sixth room
// builds the choice it offers, and a slot of the strip with an ad; house.txt keeps both, and
// the next start shows them where they were built.
TEST_F(Autoplay, AFreshProfilePassesThroughTheVillageOnItsMilestoneVisitAndTheBuildingsStay) {
    Run run = Play("seven", "--seed 3 --rooms 7");
    ASSERT_EQ(run.code, 0) << ReadAll(dir / "seven.out");
    EXPECT_EQ(run.summary["rooms_won"], 7);
    EXPECT_GE(run.summary["milestone_buildings"].get<int>(), 1);
    EXPECT_GT(run.summary["buildings"].get<int>(), run.summary["milestone_buildings"].get<int>()) << "a slot built with an ad too";
    const std::string transcript = ReadAll(run.transcript);
    EXPECT_GE(Count(transcript, "\"kind\":\"scene\",\"name\":\"BuildingScene\""), 1);
    EXPECT_GE(Count(transcript, "\"milestone\":"), 1);
    EXPECT_EQ(Count(transcript, "\"placement\":\"build_building\",\"network\""), Count(transcript, "\"slot\":\"Slot_"));
    const nlohmann::json house = nlohmann::json::parse(ReadAll(dir / "seven-data" / "house.txt"), nullptr, false);
    ASSERT_TRUE(house.is_object());
    const auto built = house["BuildingIndexes"].size();
    EXPECT_EQ(built, run.summary["buildings"].get<std::size_t>());

    // The next start, to the village from the menu: every building in place.
    Run again = Play("seven-again", "--until 8", "0 pref SubscribeScreen int 1\n5 press MenuCanvas/MainScreen/VillageButton/Face\n",
                     "seven", false);
    const std::string next = ReadAll(again.transcript);
    EXPECT_EQ(Count(next, fmt::format("\"kind\":\"village\",\"restored\":{},\"saved\":{}", built, built)), 1) << ReadAll(dir / "seven-again.out");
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
// spread catch her now and then; the summary says who played and which traps hit her, and in
// which scene she died. No room is unfair: no scene takes four deaths.
TEST_F(Autoplay, TheHumanSkillPlaysEveryShippedRoomAndIsHitNowAndThen) {
    int hits = 0;
    for (int seed : {1, 3, 4}) {
        const std::string name = "human" + std::to_string(seed);
        Run run = Play(name, "--autoplay-skill human --seed " + std::to_string(seed));
        ASSERT_EQ(run.code, 0) << ReadAll(dir / (name + ".out"));
        EXPECT_EQ(run.summary["skill"], "human");
        EXPECT_EQ(run.summary["rooms_won"], kRooms);
        ExpectHitsByTrapAddUp(run.summary);
        for (const auto& room : run.summary["rooms"]) {
            int deaths = 0;
            for (const auto& inScene : room["deaths_by_scene"]) {
                EXPECT_LT(inScene.get<int>(), 4) << "seed " << seed << " room " << room["index"];
                deaths += inScene.get<int>();
            }
            EXPECT_EQ(deaths, room["deaths"].get<int>()) << "every death in a scene of its room";
            EXPECT_LE(room["deaths_by_scene"].size(), 3u);
        }
        for (const auto& [kind, n] : run.summary["hits_by_trap"].items()) hits += n.get<int>();
        EXPECT_NE(ReadAll(dir / (name + ".out")).find("(skill human)"), std::string::npos);
    }
    EXPECT_GT(hits, 0) << "a person is hit now and then";
}

} // namespace
