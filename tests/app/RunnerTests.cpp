// The vezer executable: exit codes and a transcript that repeats byte for byte.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

// The tests run the built program through the shell and judge it from outside, by its exit code
// and by the transcript it writes. RunVezer discards the program's output, so whatever a test
// wants to inspect has to go to a file in the fixture's folder, which ReadAll then loads whole.
// Scripts and altered content are written to that same folder before the run, and each run gets
// its own data folder inside it.
std::string Vezer() { return std::string(VZ_TEST_BIN_DIR) + "/vezer"; }

// The shell splits args at spaces, so a path passed in it must not contain one.
int RunVezer(const std::string& args) {
    int status = std::system((Vezer() + " " + args + " >/dev/null 2>&1").c_str());
    // std::system gives a wait status, not an exit code. Anything but a normal exit becomes -1,
    // which no test expects.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A file that cannot be opened reads as an empty string, so a caller has to check for that itself.
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class Runner : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep tests that run at the same time out of each
        // other's folders.
        dir = fs::temp_directory_path() / ("vezer-runner-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // An earlier process with the same id may have left a folder behind if it ended before
        // TearDown.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(Runner, ExitCodesTellBadArgumentsBadScriptsAndFailedStarts) {
    // The temporary stream closes at the end of the statement, so the script is complete on disk
    // before vezer reads it.
    std::ofstream(dir / "bad.txt") << "1 jump\n";
    std::ofstream(dir / "good.txt") << "0.5 tap 10 10\n1 quit\n";
    struct Case {
        std::string args;
        int code;
    };
    const Case cases[] = {
        {"--headless --until 0.1 --data-dir " + (dir / "d1").string(), 0},
        {"--headless --script " + (dir / "good.txt").string() + " --data-dir " + (dir / "d2").string(), 0},
        {"--help", 0},
        {"--version", 0},
        {"--no-such-option", 2},
        {"--fps 0", 2},
        {"--headless --script " + (dir / "bad.txt").string(), 2},
        {"--headless --script " + (dir / "missing.txt").string(), 2},
        {"--headless --until 1 --content " + (dir / "nowhere").string() + " --data-dir " + (dir / "d3").string(), 1},
    };
    for (const auto& c : cases) EXPECT_EQ(RunVezer(c.args), c.code) << c.args;
}

TEST_F(Runner, TheSameSeedScriptAndContentGiveTheSameTranscript) {
    std::ofstream(dir / "play.txt") << "0.2 tap 540 960\n0.5 down 100 100\n0.6 move 120 130\n0.7 up 120 130\n1 focus lost\n1.2 focus gained\n2 quit\n";
    // Each run has its own data folder, so the second does not start from what the first one
    // saved.
    for (int i = 0; i < 2; ++i) {
        std::string args = "--headless --seed 42 --script " + (dir / "play.txt").string() + " --data-dir " +
                           (dir / ("data" + std::to_string(i))).string() + " --transcript " +
                           (dir / ("t" + std::to_string(i) + ".jsonl")).string();
        ASSERT_EQ(RunVezer(args), 0) << args;
    }
    std::string a = ReadAll(dir / "t0.jsonl"), b = ReadAll(dir / "t1.jsonl");
    // Two missing transcripts would both read as empty and compare equal.
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a, b);
    EXPECT_NE(a.find("\"kind\":\"scene\""), std::string::npos);
    EXPECT_NE(a.find("\"kind\":\"input\""), std::string::npos);
}

// The runner applies the content's "sdk_standins" resource: the cloud stand-in answers the
// start-up's dependency check as it says.
TEST_F(Runner, TheStandInsAnswerAsTheContentsResourceSays) {
    const fs::path content = dir / "content";
    // The content is copied because the next step overwrites one of its resources, and the source
    // content must stay as it is.
    fs::copy(VZ_TEST_CONTENT_DIR, content, fs::copy_options::recursive);
    std::ofstream(content / "resources" / "sdk_standins.json") << R"({"cloudDependencyStatus": "UnavailableMissing"})";
    const std::string args = "--headless --until 3 --content " + content.string() + " --data-dir " + (dir / "d").string() +
                             " --transcript " + (dir / "t.jsonl").string();
    ASSERT_EQ(RunVezer(args), 0) << args;
    const std::string transcript = ReadAll(dir / "t.jsonl");
    EXPECT_NE(transcript.find(R"("call":"check_dependencies","status":"UnavailableMissing")"), std::string::npos);
    // The default answer must not appear either, before or after the configured one.
    EXPECT_EQ(transcript.find(R"("call":"check_dependencies","status":"Available")"), std::string::npos);
}

} // namespace

namespace {

TEST_F(Runner, TheDemonstrationShowsContactsAnimationEventsAndAClick) {
    std::string fixture = std::string(VZ_TEST_FIXTURES_DIR) + "/demo";
    std::string transcript = (dir / "demo.jsonl").string();
    ASSERT_EQ(RunVezer("--headless --content " + fixture + " --script " + fixture + "/play.txt --data-dir " + (dir / "d").string() +
                       " --transcript " + transcript),
              0);
    std::string t = ReadAll(transcript);
    auto count = [&](const std::string& needle) {
        int n = 0;
        // The search resumes one character after each match, so for these needles, which cannot
        // overlap themselves, every occurrence counts once.
        for (std::size_t p = t.find(needle); p != std::string::npos; p = t.find(needle, p + 1)) ++n;
        return n;
    };
    EXPECT_GE(count(R"("contact":"enter")"), 2) << t;   // enters, leaves when the gate blinks off, enters again
    EXPECT_GE(count(R"("contact":"exit")"), 2);
    EXPECT_GE(count(R"("kind":"anim")"), 4);
    EXPECT_NE(t.find(R"("event":"SwitchOff")"), std::string::npos);
    EXPECT_EQ(count(R"("kind":"ui")"), 1);
    EXPECT_NE(t.find(R"("click":"Canvas/PlayButton")"), std::string::npos);
}

} // namespace
