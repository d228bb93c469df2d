// The shipped start-up, run by the vezer executable from a fresh data folder: the scene
// chain, the SDKs' start, the cloud sign-in, and the wait for a connection.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A file that cannot be opened gives an empty string instead of an error. Callers that parse the
// result as JSON then fail with a parse exception.
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Every test works in its own temporary folder and runs the real executable as a child process.
// The data folder inside it survives from one Run to the next within a test, which is how a second
// start of the same install is played.
class StartupChain : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name together keep tests that run in parallel out of each
        // other's folders. Process ids are reused, so a leftover folder of the same name is
        // removed before the new one is made.
        dir = fs::temp_directory_path() /
              ("vezer-startup-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs the game headless; the transcript's records, in order.
    std::vector<json> Run(const std::string& extraArgs, const std::string& script = "") {
        std::string args = "--headless --quiet --data-dir " + (dir / "data").string() + " --transcript " + (dir / "t.jsonl").string();
        if (!script.empty()) {
            // The stream is a temporary, so the script is written out and closed at the end of
            // this statement, before the game starts and reads it.
            std::ofstream(dir / "play.txt") << script;
            args += " --script " + (dir / "play.txt").string();
        }
        // std::system returns a wait status, not the exit code: on Linux an exit code of 1 comes
        // back as 256. The macros below take it apart, and a run ended by a signal fails the first
        // of them.
        const int status = std::system((std::string(VZ_TEST_BIN_DIR) + "/vezer " + args + " " + extraArgs + " >/dev/null 2>&1").c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << args;
        // The raw text is kept beside the parsed records so that tests can search for exact
        // fragments, or prove that something appears nowhere. Each Run replaces it, so checks on
        // one run must come before the next.
        transcript = ReadAll(dir / "t.jsonl");
        std::vector<json> records;
        std::istringstream lines(transcript);
        // The transcript holds one JSON object per line; a broken line throws and fails the test.
        for (std::string line; std::getline(lines, line);) records.push_back(json::parse(line));
        return records;
    }
    // A short label for the records that tell the story of the start-up.
    static std::vector<std::string> Story(const std::vector<json>& records) {
        std::vector<std::string> out;
        // Records of other kinds are skipped, so new ones can be added without changing the
        // expected stories. rfind(prefix, 0) == 0 means "starts with": a popup counts only below
        // ServicesCanvas, and a log line only when it begins with "UPDATE: ". A scene record named
        // InitScene becomes "scene InitScene".
        for (const auto& r : records) {
            const std::string kind = r["kind"];
            if (kind == "scene") out.push_back("scene " + r["name"].get<std::string>());
            else if (kind == "sdk" && (r["call"] == "start" || r["call"] == "sign_in"))
                out.push_back(r["sdk"].get<std::string>() + " " + r["call"].get<std::string>());
            else if (kind == "event" && r["hub"] == "InternetChecker") out.push_back("net " + r["arg"].get<std::string>());
            else if (kind == "ui" && r.contains("popup") && r["popup"].get<std::string>().rfind("ServicesCanvas/", 0) == 0)
                out.push_back(std::string("popup ") + (r["shown"].get<bool>() ? "shown" : "hidden"));
            else if (kind == "log" && r["text"].get<std::string>().rfind("UPDATE: ", 0) == 0) out.push_back(r["text"]);
        }
        return out;
    }
    // Gives the time of the first match, or -1 when there is none. As -1 lies below every real
    // time, a check such as "at least 3.0" also fails when the record is missing.
    static double TimeOf(const std::vector<json>& records, const std::string& kind, const std::string& key, const std::string& value) {
        for (const auto& r : records)
            if (r["kind"] == kind && r.contains(key) && r[key] == value) return r["t"];
        return -1;
    }
    std::string DataFile(const std::string& name, const std::string& key) {
        return json::parse(ReadAll(dir / "data" / name))[key].get<std::string>();
    }

    fs::path dir;
    std::string transcript;
};

TEST_F(StartupChain, AFreshInstallGoesThroughEveryStartSceneSignsInAndReportsIt) {
    const auto records = Run("--until 5");
    // The whole list is compared, so a step that is repeated, missing or out of order fails the
    // test.
    EXPECT_EQ(Story(records), (std::vector<std::string>{"scene InitScene", "attribution start", "scene InternetCheckScene",
                                                        "net HAS_CONNECTION", "scene VersionCheckScene", "UPDATE: False",
                                                        "scene LoadingScene", "cloud sign_in"}));
    EXPECT_NE(transcript.find("\"text\":\"Signed in!\""), std::string::npos);
    EXPECT_NE(transcript.find("\"text\":\"Firebase Init Successes: 1\""), std::string::npos);
    EXPECT_NE(transcript.find("\"kind\":\"analytics\",\"sdk\":\"cloud\",\"event\":\"session_start\""), std::string::npos);

    // Ids stay in the data folder; the transcript shows them shortened, and never a key.
    const std::string device = DataFile("attribution_sdk.json", "deviceId");
    const std::string user = DataFile("cloud_sdk.json", "userId");
    EXPECT_EQ(transcript.find(device), std::string::npos);
    EXPECT_EQ(transcript.find(user), std::string::npos);
    // Only the first four characters of the id are shown, followed by an ellipsis.
    EXPECT_NE(transcript.find("Init AppsFlyer with ID: " + device.substr(0, 4) + "…"), std::string::npos);
    EXPECT_EQ(transcript.find("PLACEHOLDER-ATTRIBUTION-KEY"), std::string::npos);

    // The next start of the install keeps its ids and counts a second sign-in.
    const auto again = Run("--until 5");
    EXPECT_EQ(DataFile("attribution_sdk.json", "deviceId"), device);
    EXPECT_EQ(DataFile("cloud_sdk.json", "userId"), user);
    EXPECT_NE(transcript.find("\"first_launch\":\"false\""), std::string::npos);
    EXPECT_NE(transcript.find("\"text\":\"Firebase Init Successes: 2\""), std::string::npos);
}

TEST_F(StartupChain, OfflineTheStartUpWaitsWithThePopupAndGoesOnWhenTheConnectionIsBack) {
    // The script gives a time in seconds and a command on each line: the network is off from the
    // start and returns at 3. That leaves three seconds of the six for the rest of the chain.
    const auto records = Run("--until 6", "0 net off\n3 net on\n");
    EXPECT_EQ(Story(records), (std::vector<std::string>{"scene InitScene", "attribution start", "scene InternetCheckScene",
                                                        "net NO_CONNECTION", "popup shown", "net HAS_CONNECTION", "popup hidden",
                                                        "scene VersionCheckScene", "UPDATE: False", "scene LoadingScene"}));
    // The wait lasts until the connection is back; the cloud stays off for the run.
    EXPECT_GE(TimeOf(records, "scene", "name", "VersionCheckScene"), 3.0);
    EXPECT_EQ(transcript.find("\"call\":\"sign_in\""), std::string::npos);
    EXPECT_NE(transcript.find("the cloud stays off for this run"), std::string::npos);
}

TEST_F(StartupChain, WithoutTheConnectionTheRunStaysAtTheWait) {
    const auto records = Run("--until 5", "0 net off\n");
    const auto story = Story(records);
    // back() on an empty vector is undefined, so the test has to stop here if nothing was
    // recorded.
    ASSERT_FALSE(story.empty());
    EXPECT_EQ(story.back(), "popup shown");
    EXPECT_EQ(TimeOf(records, "scene", "name", "VersionCheckScene"), -1);
}

TEST_F(StartupChain, AnOutdatedBuildStopsAtTheUpdatePopupWhoseButtonOpensTheStorePage) {
    // SetUp makes only the outer folder. The data folder must exist before the game runs, or the
    // configuration below could not be written.
    fs::create_directories(dir / "data");
    std::ofstream(dir / "data" / "remote_config.json") << R"({"minimum_app_version": "9.0.0"})";
    // The press comes at second 2, when the popup has to be up already, and the run goes on for
    // one more second so that the opened page is recorded.
    const auto records = Run("--until 3", "2 press ServicesCanvas/UpdatePopup/Panel/UpdateButton\n");
    const auto story = Story(records);
    const auto update = std::find(story.begin(), story.end(), "UPDATE: True");
    ASSERT_NE(update, story.end());
    // The entry after "UPDATE: True" is read next, so the story must not end there.
    ASSERT_NE(update + 1, story.end());
    EXPECT_EQ(*(update + 1), "popup shown");
    EXPECT_EQ(TimeOf(records, "scene", "name", "LoadingScene"), -1);
    // TimeOf returns the first opening, so a page opened by itself before the press would fail
    // here too.
    EXPECT_GE(TimeOf(records, "device", "url", "https://store.example.com/apps/vezer"), 2.0);
}

} // namespace
