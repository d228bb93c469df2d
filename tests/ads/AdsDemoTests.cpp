// The headless demonstration (tests/fixtures/ads): a room where a rewarded and an
// interstitial ad are shown, and the same room without fill.
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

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
using ::testing::ElementsAre;

// Each test runs the built program as a process of its own and judges it only by its exit code and
// the transcript it leaves.
class AdsDemo : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep tests that run side by side apart. Removing the
        // folder first clears what an earlier process with the same id may have left.
        dir = fs::temp_directory_path() /
              ("vezer-ads-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs a script of the fixture; the transcript's text.
    std::string Run(const std::string& script, const std::string& label) {
        // The label names both the data folder and the transcript, so a second run under another
        // label starts without the first one's saved data.
        const std::string fixture = std::string(VZ_TEST_FIXTURES_DIR) + "/ads";
        const fs::path out = dir / (label + ".jsonl");
        const std::string cmd = std::string(VZ_TEST_BIN_DIR) + "/vezer --headless --quiet --content " + fixture + " --script " + fixture + "/" +
                                script + " --data-dir " + (dir / label).string() + " --transcript " + out.string() + " >/dev/null 2>&1";
        const int status = std::system(cmd.c_str());
        // std::system answers a wait status, not an exit code, so it must be decoded; a process
        // ended by a signal fails the first half. The expectation does not stop the test, so a
        // failed run may still return an empty or partial text.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
        std::ifstream in(out, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // One JSON value per line. A malformed line makes the parser throw, which fails the test
    // instead of dropping the record.
    static std::vector<json> Records(const std::string& transcript) {
        std::vector<json> out;
        std::istringstream lines(transcript);
        for (std::string line; std::getline(lines, line);) out.push_back(json::parse(line));
        return out;
    }
    // What the story of an ad is told by: its SDK calls and answers, the pause events, the
    // end of the ad, and the revenue events reaching the attribution SDK.
    static std::vector<std::string> Story(const std::vector<json>& records) {
        std::vector<std::string> out;
        for (const auto& r : records) {
            // The first matching branch wins and other records add nothing. The network's
            // "revenue_paid" callback is left out because revenue is told by the attribution
            // events; "started" carries no format, hence the check before it is added.
            const std::string kind = r["kind"];
            if (kind == "ad" && r.contains("call") && (r["call"] == "show" || r["call"] == "load"))
                out.push_back(r["call"].get<std::string>() + " " + r["format"].get<std::string>());
            else if (kind == "ad" && r.contains("callback") && r["callback"] != "revenue_paid")
                out.push_back(r["callback"].get<std::string>() + (r.contains("format") ? " " + r["format"].get<std::string>() : ""));
            else if (kind == "event" && r["name"] == "OnGamePauseChanged") out.push_back("pause " + r["arg"].get<std::string>());
            else if (kind == "event" && r["name"] == "AdFinished") out.push_back("ad finished");
            else if (kind == "analytics" && r["sdk"] == "attribution" && r["event"].get<std::string>().rfind("iaa_", 0) == 0)
                out.push_back("revenue " + r["event"].get<std::string>());
        }
        return out;
    }

    fs::path dir;
};

TEST_F(AdsDemo, ARewardedAndAnInterstitialAdInARoomTellTheirWholeStory) {
    const std::string transcript = Run("play.txt", "play");
    const auto records = Records(transcript);
    // The list is exact and in order, so one extra record of these kinds fails the test. A
    // rewarded load is asked for at the reward and again after the pause ends, but only one
    // "loaded" follows. Revenue comes before "hidden" for the rewarded ad and after it for the
    // interstitial.
    EXPECT_THAT(Story(records),
                ElementsAre("started", "load interstitial", "load rewarded", "loaded interstitial", "loaded rewarded",
                            // the rewarded ad
                            "show rewarded", "displayed rewarded", "pause YES", "reward", "load rewarded", "revenue iaa_build_building",
                            "hidden rewarded", "ad finished", "pause NO", "load rewarded", "loaded rewarded",
                            // the interstitial
                            "show interstitial", "displayed interstitial", "pause YES", "hidden interstitial", "ad finished", "pause NO",
                            "load interstitial", "revenue iaa_before_victory", "loaded interstitial"));
    for (const auto& r : records) {
        // Both ads' revenue events pass this filter, so the checks below hold for each of them.
        if (r["kind"] != "analytics" || r["event"].get<std::string>().rfind("iaa_", 0) != 0) continue;
        std::vector<std::string> names;
        for (const auto& [name, value] : r["params"].items()) names.push_back(name);
        EXPECT_THAT(names, ElementsAre("ad_info", "af_currency", "af_revenue"));   // (the JSON reader sorts them)
        EXPECT_EQ(r["params"]["af_currency"], "USD");
        // The parameter is a text that itself holds JSON, so it is parsed a second time. Cutting
        // the four characters of "iaa_" turns "iaa_build_building" into "build_building", which
        // must be the placement inside.
        EXPECT_EQ(json::parse(r["params"]["ad_info"].get<std::string>())["placement"], r["event"].get<std::string>().substr(4));
    }
    // The search covers the raw text, so the key would be found in whichever record or field it
    // appeared.
    EXPECT_EQ(transcript.find("PLACEHOLDER-MEDIATION-SDK-KEY"), std::string::npos);
    // The same seed, script and content give the same bytes.
    EXPECT_EQ(Run("play.txt", "again"), transcript);
}

TEST_F(AdsDemo, WithoutFillEveryOfferTakesItsNotAvailablePathAndTheRetriesBackOff) {
    const auto records = Records(Run("nofill.txt", "nofill"));
    std::vector<std::string> logs;
    for (const auto& r : records)
        if (r["kind"] == "log") logs.push_back(r["text"]);
    std::vector<std::string> rewardedRetries, interstitialRetries, notAvailable;
    int shows = 0;
    for (const auto& text : logs) {
        // Both prefixes are 36 characters long, as "build_building" and "before_victory" have 14
        // each; what remains is the delay, such as "2 s". A change to the log text must change the
        // prefix and this number together.
        if (text.rfind("Ad build_building: loading again in ", 0) == 0) rewardedRetries.push_back(text.substr(36));
        if (text.rfind("Ad before_victory: loading again in ", 0) == 0) interstitialRetries.push_back(text.substr(36));
        if (text == "Ad not available" || text.find("ad is ready; the game goes on") != std::string::npos) notAvailable.push_back(text);
    }
    // Each record adds 1 when it is a show call and 0 otherwise.
    for (const auto& r : records) shows += r["kind"] == "ad" && r.contains("call") && r["call"] == "show";
    EXPECT_EQ(shows, 0);
    // The order counts too: the interstitial's message falls between the two "Ad not available"
    // ones.
    EXPECT_THAT(notAvailable, ElementsAre("Ad not available", "No before_victory ad is ready; the game goes on without it", "Ad not available"));
    // The delay doubles from 2 to 32 seconds, and the next is 60 instead of 64, so it is capped
    // there. The interstitial has the same series of its own.
    EXPECT_THAT(rewardedRetries, ElementsAre("2 s", "4 s", "8 s", "16 s", "32 s", "60 s"));
    EXPECT_THAT(interstitialRetries, ElementsAre("2 s", "4 s", "8 s", "16 s", "32 s", "60 s"));
    // The presses at 3 s and 40 s loaded at once.
    std::vector<double> pressLoads;
    // Times are compared exactly, which leaves out retries at other moments. One entry for each
    // time means that a press asks for a single load, without waiting for the running delay.
    for (const auto& r : records)
        if (r["kind"] == "ad" && r.contains("call") && r["call"] == "load" && (r["t"] == 3 || r["t"] == 40)) pressLoads.push_back(r["t"]);
    EXPECT_THAT(pressLoads, ElementsAre(3, 40));
}

} // namespace
