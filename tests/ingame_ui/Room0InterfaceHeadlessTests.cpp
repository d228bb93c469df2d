// The shipped game run headless from its first scene into room 0, as a player would: the
// camera's close-up, the tutorial texts one tap at a time, the reminder and the finger that
// fades when she first moves, a star lost to a hit, the HUD's retry (all stars back), and
// the home button to the menu. The transcript tells it all, in order.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string Field(const std::string& line, const std::string& key) {
    const auto at = line.find("\"" + key + "\":");
    if (at == std::string::npos) return "";
    auto from = at + key.size() + 3;
    if (line[from] == '"') ++from;
    auto to = line.find_first_of("\",}", from);
    return line.substr(from, to - from);
}

// The story of the interface: what the player sees and does.
std::vector<std::string> Story(const fs::path& transcript) {
    std::ifstream in(transcript);
    std::vector<std::string> story;
    for (std::string line; std::getline(in, line);) {
        auto has = [&](const char* text) { return line.find(text) != std::string::npos; };
        if (has("\"kind\":\"scene\"") && Field(line, "name").rfind("Room", 0) == 0) story.push_back("scene " + Field(line, "name"));
        else if (has("\"kind\":\"scene\"") && Field(line, "name") == "MenuScene") story.push_back("scene MenuScene");
        else if (has("\"kind\":\"camera\"")) story.push_back("close-up " + Field(line, "close_up"));
        else if (has("\"tutorial_text\"")) story.push_back("text " + Field(line, "number") + "/" + Field(line, "of"));
        else if (has("\"tutorial\":\"end\"")) story.push_back("series over");
        else if (has("\"reminder\"")) story.push_back("reminder");
        else if (has("\"finger\"")) story.push_back("finger " + Field(line, "finger"));
        else if (has("\"stars_on\"")) story.push_back("stars " + Field(line, "stars_on"));
        else if (has("\"name\":\"PlayerTakeDamage\"")) story.push_back("hit");
        else if (has("\"click\":\"InGameCanvas/HUD")) story.push_back("press " + Field(line, "click").substr(std::string("InGameCanvas/HUD/TopBar/").size()));
        else if (has("\"screen\":\"InGameCanvas/HUD\"")) story.push_back(std::string("hud ") + (has("\"shown\":true") ? "shown" : "hidden"));
    }
    return story;
}

TEST(Room0InterfaceHeadless, CloseUpTutorialStarsRetryAndHomeAreAllInTheTranscript) {
    const fs::path dir = fs::temp_directory_path() / ("vezer-room0-ui-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    {
        std::ofstream script(dir / "play.txt");
        script << "0 pref BenchmarkQualitySet int 2\n"
                  "6.5 press InGameCanvas/TutorialScreen\n"
                  "7.2 press InGameCanvas/TutorialScreen\n"
                  "7.9 press InGameCanvas/TutorialScreen\n"
                  "9 down 540 300\n"
                  "14 up 540 300\n"
                  "15 press InGameCanvas/HUD/TopBar/RetryButton\n"
                  "22 press InGameCanvas/HUD/TopBar/HomeButton\n"
                  "40 quit\n";
    }
    const std::string command = std::string(VZ_TEST_BIN_DIR) + "/vezer --headless --quiet --content " + VZ_TEST_CONTENT_DIR + " --script " +
                                (dir / "play.txt").string() + " --data-dir " + (dir / "data").string() + " --transcript " +
                                (dir / "t.jsonl").string() + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_THAT(Story(dir / "t.jsonl"),
                ::testing::ElementsAre(
                    // the room starts: all stars, the display away until the tutorial is over
                    "stars 3", "hud hidden", "scene Room0_Jungle_1", "close-up start", "close-up glide_back", "close-up end",
                    "text 1/3", "text 2/3", "text 3/3", "series over", "hud shown", "reminder", "finger shown",
                    // she walks off (the finger goes) into the spear
                    "finger fades", "hit", "stars 2",
                    // the retry: every star back before the scene loads again
                    "press RetryButton", "stars 3", "scene Room0_Jungle_1", "hud hidden", "close-up start", "close-up glide_back",
                    "close-up end", "series over", "hud shown", "reminder",
                    // home
                    "press HomeButton", "scene MenuScene"));
    fs::remove_all(dir);
}

} // namespace
