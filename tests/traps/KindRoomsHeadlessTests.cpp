// Each new kind's room played by the runner (tests/fixtures/traps/stand-in-*.txt and
// tests/fixtures/creatures/stand-in-*.txt): the heroine walks into the trap's way and stands
// there; the transcript tells the trap's sound, her three hits and her death.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The story a stand-in run's transcript tells: the hits (with the lives before each) and the
// death, and whether `sound` played before the first hit (an empty sound is not asked for).
struct Story {
    std::vector<std::string> events;
    bool heard = false;
};

Story Play(const fs::path& fixture, const std::string& script, const std::string& sound) {
    const fs::path dir = fs::temp_directory_path() / ("vezer-kinds-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string command = std::string(VZ_TEST_BIN_DIR) + "/vezer --headless --quiet --content " + fixture.string() + " --script " +
                                (fixture / ("stand-in-" + script + ".txt")).string() + " --data-dir " + (dir / "data").string() +
                                " --transcript " + (dir / "t.jsonl").string() + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    Story story;
    story.heard = sound.empty();
    std::ifstream in(dir / "t.jsonl");
    for (std::string line; std::getline(in, line);) {
        auto has = [&](const std::string& text) { return line.find(text) != std::string::npos; };
        if (has("\"name\":\"PlayerTakeDamage\"")) story.events.push_back("hit " + line.substr(line.find("\"arg\":\"") + 7, 1));
        if (has("\"name\":\"PlayerDie\"")) story.events.push_back("die");
        if (!sound.empty() && has("\"play\":\"" + sound + "\"") && story.events.empty()) story.heard = true;
    }
    fs::remove_all(dir);
    return story;
}

TEST(KindRoomsHeadless, InEachKindsRoomTheTranscriptTellsItsSoundHerHitsAndHerDeath) {
    struct Room {
        const char* script;
        const char* sound;   // the trap's own sound; the ball trap and the hunter have none
    };
    const Room rooms[] = {{"fire", "Flame"}, {"saw", "Saw"}, {"arrow", "ArrowRise"}, {"ball", ""}, {"hunter", ""}, {"sting", "StingFire"}};
    const fs::path fixture = fs::path(VZ_TEST_FIXTURES_DIR) / "traps";
    for (const Room& room : rooms) {
        SCOPED_TRACE(room.script);
        const Story story = Play(fixture, room.script, room.sound);
        EXPECT_THAT(story.events, ::testing::ElementsAre("hit 3", "hit 2", "hit 1", "die"));
        EXPECT_TRUE(story.heard) << "no " << room.sound << " before the first hit";
    }
}

// The same for the creatures (tests/fixtures/creatures/stand-in-*.txt); the burrower has no
// sound of its own, and the rock stalker breaks at its one hit.
TEST(KindRoomsHeadless, InEachCreaturesRoomTheTranscriptTellsItsSoundHerHitsAndHerDeath) {
    struct Room {
        const char* script;
        const char* sound;
        std::vector<std::string> story;
    };
    const std::vector<std::string> death = {"hit 3", "hit 2", "hit 1", "die"};
    const Room rooms[] = {{"beetle", "Beety", death}, {"burrower", "", death}, {"popup", "PoskokUp", death}, {"bat", "Bat", death},
                          {"rock", "", {"hit 3"}}};
    const fs::path fixture = fs::path(VZ_TEST_FIXTURES_DIR) / "creatures";
    for (const Room& room : rooms) {
        SCOPED_TRACE(room.script);
        const Story story = Play(fixture, room.script, room.sound);
        EXPECT_EQ(story.events, room.story);
        EXPECT_TRUE(story.heard) << "no " << room.sound << " before the first hit";
    }
}

} // namespace
