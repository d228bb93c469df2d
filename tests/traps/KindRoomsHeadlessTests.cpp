// Each new kind's room played by the runner (tests/fixtures/traps/stand-in-*.txt): the
// heroine walks into the trap's way and stands there; the transcript tells the trap's
// sound, her three hits and her death.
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

TEST(KindRoomsHeadless, InEachKindsRoomTheTranscriptTellsItsSoundHerHitsAndHerDeath) {
    struct Room {
        const char* script;
        const char* sound;   // the trap's own sound; the ball trap and the hunter have none
    };
    const Room rooms[] = {{"fire", "Flame"}, {"saw", "Saw"}, {"arrow", "ArrowRise"}, {"ball", ""}, {"hunter", ""}, {"sting", "StingFire"}};
    const fs::path dir = fs::temp_directory_path() / ("vezer-kinds-" + std::to_string(::getpid()));
    const fs::path fixture = fs::path(VZ_TEST_FIXTURES_DIR) / "traps";
    for (const Room& room : rooms) {
        SCOPED_TRACE(room.script);
        fs::remove_all(dir);
        fs::create_directories(dir);
        const std::string command = std::string(VZ_TEST_BIN_DIR) + "/vezer --headless --quiet --content " + fixture.string() + " --script " +
                                    (fixture / (std::string("stand-in-") + room.script + ".txt")).string() + " --data-dir " +
                                    (dir / "data").string() + " --transcript " + (dir / "t.jsonl").string() + " >/dev/null 2>&1";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
        std::ifstream in(dir / "t.jsonl");
        std::vector<std::string> story;
        bool heard = std::string(room.sound).empty();
        for (std::string line; std::getline(in, line);) {
            auto has = [&](const std::string& text) { return line.find(text) != std::string::npos; };
            if (has("\"name\":\"PlayerTakeDamage\"")) story.push_back("hit " + line.substr(line.find("\"arg\":\"") + 7, 1));
            if (has("\"name\":\"PlayerDie\"")) story.push_back("die");
            if (*room.sound && has(std::string("\"play\":\"") + room.sound + "\"") && story.empty()) heard = true;
        }
        EXPECT_THAT(story, ::testing::ElementsAre("hit 3", "hit 2", "hit 1", "die"));
        EXPECT_TRUE(heard) << "no " << room.sound << " before the first hit";
    }
    fs::remove_all(dir);
}

} // namespace
