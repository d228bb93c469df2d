// Room 0 played by the runner with the grid scheme: the heroine walks the path, a spear
// hits her and she is pushed back, she dies once, the retry reloads the scene, and the
// exits raise ReachNextlevel and, on the room's last scene, PuzzleOn; coins are picked up
// along the way.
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

// The transcript's story: scenes, hits, push-backs, deaths and exits, in order.
std::vector<std::string> Story(const fs::path& transcript, int& pointsReached, int& coinsPicked) {
    std::ifstream in(transcript);
    std::vector<std::string> story;
    pointsReached = 0;
    coinsPicked = 0;
    for (std::string line; std::getline(in, line);) {
        auto has = [&](const char* text) { return line.find(text) != std::string::npos; };
        if (has("\"kind\":\"scene\"")) {
            const auto at = line.find("\"name\":\"") + 8;
            story.push_back("scene " + line.substr(at, line.find('"', at) - at));
        } else if (has("\"name\":\"PlayerTakeDamage\"")) {
            const auto at = line.find("\"arg\":\"") + 7;
            story.push_back("hit " + line.substr(at, line.find('"', at) - at));
        } else if (has("\"pushed_back_to\"")) {
            story.push_back("pushed back");
        } else if (has("\"name\":\"PlayerDie\"")) {
            story.push_back("die");
        } else if (has("\"name\":\"ReachNextlevel\"")) {
            story.push_back("next level");
        } else if (has("\"name\":\"PuzzleOn\"")) {
            story.push_back("puzzle");
        } else if (has("\"reached\"")) {
            ++pointsReached;
        } else if (has("\"kind\":\"coins\"") && has("\"picked\"")) {
            ++coinsPicked;
        }
    }
    return story;
}

TEST(Room0Headless, TheScriptedRunWalksIsHitDiesRetriesAndReachesEveryExit) {
    const fs::path dir = fs::temp_directory_path() / ("vezer-room0-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path fixture = fs::path(VZ_TEST_FIXTURES_DIR) / "room0";
    const std::string command = std::string(VZ_TEST_BIN_DIR) + "/vezer --headless --quiet --content " + fixture.string() +
                                " --script " + (fixture / "play.txt").string() + " --data-dir " + (dir / "data").string() +
                                " --transcript " + (dir / "t.jsonl").string() + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    int pointsReached = 0, coinsPicked = 0;
    const auto story = Story(dir / "t.jsonl", pointsReached, coinsPicked);
    EXPECT_THAT(story, ::testing::ElementsAre("scene Room0Boot", "scene Room0_Jungle_1", "hit 3", "pushed back", "hit 2", "pushed back",
                                              "hit 1", "pushed back", "die", "scene Room0_Jungle_1", "next level", "scene Room0_Jungle_2",
                                              "next level", "scene Room0_Jungle_3", "puzzle"));
    EXPECT_GT(pointsReached, 60);   // three scenes of two dozen points and more, plus the walks before the retry
    EXPECT_GE(coinsPicked, 9);      // the heroine walks every path to its end: at least the runs of three
    fs::remove_all(dir);
}

} // namespace
