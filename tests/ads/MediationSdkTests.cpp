// The mediation SDK's stand-in on its own: fill policies, load and watch times, failed
// shows, the full-screen ad's countdown and close, the order of its callbacks, its records
// and its transcript.
#include "AdsFixture.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace vz::test {
namespace {

using sdk::AdFormat;
using sdk::FillPolicy;
using ::testing::ElementsAre;

class MediationSdkTest : public AdsFixture {
protected:
    // A running game with nothing in it.
    void StartGame() {
        // Lets StartSdk run again after a Reset, or after a test that started the game itself,
        // without adding the scene or starting the runtime a second time.
        if (runtime) return;
        content->AddScene("Empty", R"({"objects": []})");
        Start();
        LoadNow("Empty");
    }
    // The game, and the SDK started (again, after a Reset) with `s`.
    void StartSdk(sdk::MediationSettings s = {}) {
        StartGame();
        // Replaces whatever delay the caller asked for, so that the single frame below is enough
        // for the SDK to be initialized.
        s.startDelay = 0;
        Sdk().SetSettings(s);
        Sdk().SetSdkKey("k");
        Sdk().InitializeSdk();
        runtime->Frame();
        // A failed ASSERT leaves only this helper: the failure is recorded, but the calling test
        // goes on with an SDK that has not started.
        ASSERT_TRUE(Sdk().IsInitialized());
    }
    // Subscribes to every callback of both formats; each raise is noted in the Journal.
    void Watch() {
        auto& s = Sdk();
        // The focus event belongs to the SDK and not to a format, so it is subscribed once,
        // outside the loop.
        s.OnAppFocusEvent.Add([](bool f) { Journal::Add(f ? "focus back" : "focus lost"); });
        for (AdFormat f : {AdFormat::Interstitial, AdFormat::Rewarded}) {
            auto& c = s.Callbacks(f);
            // Each lambda captures its own copy of this string, because the callbacks are raised
            // long after Watch has returned.
            const std::string n(sdk::AdFormatName(f));
            c.OnAdLoadedEvent.Add([n](const std::string& id, const sdk::AdInfo&) { Journal::Add(n + " loaded " + id); });
            c.OnAdLoadFailedEvent.Add([n](const std::string& id, const sdk::AdErrorInfo& e) {
                Journal::Add(n + " load failed " + id + " " + std::to_string(e.code));
            });
            c.OnAdDisplayedEvent.Add([n](const std::string& id, const sdk::AdInfo&) { Journal::Add(n + " displayed " + id); });
            c.OnAdDisplayFailedEvent.Add([n](const std::string& id, const sdk::AdErrorInfo& e, const sdk::AdInfo&) {
                Journal::Add(n + " display failed " + id + " " + std::to_string(e.code));
            });
            c.OnAdRevenuePaidEvent.Add([n](const std::string& id, const sdk::AdInfo&) { Journal::Add(n + " revenue " + id); });
            c.OnAdReceivedRewardEvent.Add([n](const std::string& id, const sdk::AdReward& r, const sdk::AdInfo&) {
                Journal::Add(n + " reward " + id + " " + r.label + " " + std::to_string(r.amount));
            });
            c.OnAdHiddenEvent.Add([n](const std::string& id, const sdk::AdInfo&) { Journal::Add(n + " hidden " + id); });
        }
    }
    // The subscriptions survive a Reset of the SDK, so they have to be dropped here. One test's
    // handler refers to a local vector that is already gone by now, and a later raise would write
    // through that dangling reference.
    void TearDown() override {
        auto& s = Sdk();
        s.OnAppFocusEvent.Clear();
        for (AdFormat f : {AdFormat::Interstitial, AdFormat::Rewarded}) s.Callbacks(f) = {};
        AdsFixture::TearDown();
    }
    // Runs 0.05 s past the load time so that the load has ended either way: with a load time of
    // 0.1 the game runs for 0.15 s. False means the load did not fill. The game must already be
    // running.
    bool LoadNowAndWait(AdFormat f, const std::string& id) {
        Sdk().LoadAd(f, id);
        runtime->RunFor(Sdk().Settings().loadTime + 0.05);
        return Sdk().IsAdReady(f, id);
    }
};

TEST_F(MediationSdkTest, ALoadFillsOrFailsByThePolicyAfterTheLoadTime) {
    struct Case {
        const char* name;
        FillPolicy policy;
        bool simulatedFill;
        bool developerFill;
        bool online;
        bool fills;
        int error;
    };
    // Always and Never disregard the two fill switches, while Simulated needs both of them on. The
    // offline row pairs the most generous settings with no connection and still expects -1009, so
    // the connection outranks the policy.
    const Case cases[] = {
        {"always", FillPolicy::Always, false, false, true, true, 0},
        {"never", FillPolicy::Never, true, true, true, false, 204},
        {"simulated, fill on", FillPolicy::Simulated, true, true, true, true, 0},
        {"simulated, script's fill off", FillPolicy::Simulated, false, true, true, false, 204},
        {"simulated, developer's fill off", FillPolicy::Simulated, true, false, true, false, 204},
        {"offline", FillPolicy::Always, true, true, false, false, -1009},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets a fixture of its own. The test framework has already called SetUp once
        // before the body, so the first row sets up twice.
        SetUp();
        sdk::MediationSettings s;
        s.fill = c.policy;
        s.loadTime = 2;
        StartSdk(s);
        Watch();
        Simulation::SetAdFill(c.simulatedFill);
        Sdk().SetDeveloperFill(c.developerFill);
        Simulation::SetOnline(c.online);
        Sdk().LoadAd(AdFormat::Rewarded, "u");
        // With a load time of 2 s, nothing may be reported at 1.9 s; the 0.2 s further down brings
        // the clock to 2.1 s, past the end of the load.
        runtime->RunFor(1.9);
        EXPECT_TRUE(Journal::Entries().empty());
        EXPECT_FALSE(Sdk().IsAdReady(AdFormat::Rewarded, "u"));
        runtime->RunFor(0.2);
        EXPECT_EQ(Sdk().IsAdReady(AdFormat::Rewarded, "u"), c.fills);
        EXPECT_FALSE(Sdk().IsAdReady(AdFormat::Interstitial, "u"));   // per format
        EXPECT_THAT(Journal::Entries(),
                    ElementsAre(c.fills ? std::string("rewarded loaded u") : "rewarded load failed u " + std::to_string(c.error)));
        TearDown();
    }
    // Balances the TearDown that the framework runs after the body; without it, that call would
    // meet a fixture the last row has already torn down.
    SetUp();
}

TEST_F(MediationSdkTest, AProbabilityFillDrawsTheSameFromTheSameSeed) {
    auto draw = [this] {
        std::string fills;
        // Every draw uses a new unit id, "u0" to "u23". With a repeated id, an ad still ready from
        // an earlier draw would count as a fill.
        for (int i = 0; i < 24; ++i) fills += LoadNowAndWait(AdFormat::Interstitial, "u" + std::to_string(i)) ? '1' : '0';
        return fills;
    };
    sdk::MediationSettings s;
    s.fill = FillPolicy::Probability;
    s.fillProbability = 0.5;
    s.seed = 7;
    s.loadTime = 0.1;
    StartSdk(s);
    const std::string first = draw();
    Sdk().Reset();
    StartSdk(s);   // started again, from the same seed
    EXPECT_EQ(draw(), first);
    // Both outcomes have to occur, or a policy that never draws would pass the comparison above.
    // With a probability of 0.5, 24 equal results have a chance of 2 in 2^24, about one in eight
    // million, and the fixed seed keeps the result the same on every run.
    EXPECT_NE(first.find('1'), std::string::npos);
    EXPECT_NE(first.find('0'), std::string::npos);
}

TEST_F(MediationSdkTest, ShowsFailWithoutALoadedAdBeforeTheStartAndWhileAnotherIsUp) {
    // Subscribed before the SDK starts, so that the failure of the very first show is noted too.
    Watch();
    StartGame();
    Sdk().ShowAd(AdFormat::Interstitial, "i", "p");   // not started
    runtime->Frame();
    StartSdk();
    Sdk().ShowAd(AdFormat::Interstitial, "i", "p");   // nothing loaded
    runtime->Frame();
    ASSERT_TRUE(LoadNowAndWait(AdFormat::Interstitial, "i"));
    ASSERT_TRUE(LoadNowAndWait(AdFormat::Rewarded, "r"));
    Sdk().ShowAd(AdFormat::Interstitial, "i", "p");
    // No frame has run since the show, so the ad stops being ready with the call itself and not
    // when it is displayed.
    EXPECT_FALSE(Sdk().IsAdReady(AdFormat::Interstitial, "i"));   // used up by the show
    Sdk().ShowAd(AdFormat::Rewarded, "r", "q");                  // another is up
    runtime->Frame();
    // A refused show does not use up its ad: the rewarded one can still be shown later.
    EXPECT_TRUE(Sdk().IsAdReady(AdFormat::Rewarded, "r"));
    // The three refusals have codes of their own: -5 before the start, -24 with nothing loaded,
    // -23 while another ad is up. No "hidden" line follows, as the test ends one frame after the
    // show.
    EXPECT_THAT(Journal::Entries(), ElementsAre("interstitial display failed i -5", "interstitial display failed i -24", "interstitial loaded i",
                                                "rewarded loaded r", "focus lost", "interstitial displayed i",
                                                "rewarded display failed r -23"));
}

TEST_F(MediationSdkTest, ARewardedAdIsDisplayedThenRewardsPaysAndGivesTheFocusBackAsItHides) {
    StartSdk();
    ASSERT_TRUE(LoadNowAndWait(AdFormat::Rewarded, "r"));
    // Watching starts after the load, so the Journal begins with the show.
    Watch();
    Sdk().ShowAd(AdFormat::Rewarded, "r", "double_gold");
    runtime->RunFor(Sdk().Settings().watchTime + 0.05);
    EXPECT_FALSE(Sdk().ShowingAd());
    // The reward line reads format, "reward", unit id, label, amount; the default settings give
    // the label "reward" and the amount 1.
    EXPECT_THAT(Journal::Entries(), ElementsAre("focus lost", "rewarded displayed r", "rewarded reward r reward 1", "rewarded revenue r",
                                                "focus back", "rewarded hidden r"));
}

TEST_F(MediationSdkTest, TheOverlayCountsDownAndItsCloseEndsTheAdEarlyWithoutTheReward) {
    sdk::MediationSettings s;
    s.watchTime = 4;
    StartSdk(s);
    ASSERT_TRUE(LoadNowAndWait(AdFormat::Rewarded, "r"));
    Watch();
    EXPECT_FALSE(Sdk().Close());   // nothing on show
    Sdk().ShowAd(AdFormat::Rewarded, "r", "skip_room");
    auto ad = Sdk().ShowingAd();
    ASSERT_TRUE(ad);
    EXPECT_EQ(ad->placement, "skip_room");
    EXPECT_EQ(ad->format, AdFormat::Rewarded);
    // Read before any frame has run, so the full watch time is still left.
    EXPECT_DOUBLE_EQ(ad->secondsLeft, 4);
    runtime->RunFor(1.5);
    // 4 s less the 1.5 s just run leaves 2.5 s; the tolerance is a sixtieth of a second.
    EXPECT_NEAR(Sdk().ShowingAd()->secondsLeft, 2.5, 1.0 / 60);
    EXPECT_FALSE(Sdk().ShowingAd()->watched);
    // The first Close takes effect for later calls at once: the second is refused although no
    // frame has run between them.
    EXPECT_TRUE(Sdk().Close());
    EXPECT_FALSE(Sdk().Close());   // once
    runtime->Frame();
    EXPECT_FALSE(Sdk().ShowingAd());
    // 1.5 s and another 4 s pass the original end of the countdown at 4 s, so a reward or a second
    // "hidden" that was still pending would turn up in the Journal.
    runtime->RunFor(4);   // the countdown's end finds nothing
    // Closing early costs the player the reward, but the revenue is reported all the same.
    EXPECT_THAT(Journal::Entries(), ElementsAre("focus lost", "rewarded displayed r", "rewarded revenue r", "focus back", "rewarded hidden r"));
}

// In a window the player closes the ad after the countdown; the reward comes at its end.
TEST_F(MediationSdkTest, AnAdThatDoesNotCloseByItselfWaitsForTheCloseAfterTheCountdown) {
    sdk::MediationSettings s;
    s.watchTime = 2;
    s.closeByItself = false;
    StartSdk(s);
    ASSERT_TRUE(LoadNowAndWait(AdFormat::Rewarded, "r"));
    Watch();
    Sdk().ShowAd(AdFormat::Rewarded, "r", "skip_room");
    // Five times the watch time, to show that the ad stays up however long the close takes.
    runtime->RunFor(10);
    ASSERT_TRUE(Sdk().ShowingAd());
    EXPECT_TRUE(Sdk().ShowingAd()->watched);
    // The countdown stops at zero; 2 s less the 10 s run would otherwise read -8.
    EXPECT_EQ(Sdk().ShowingAd()->secondsLeft, 0);
    EXPECT_TRUE(Sdk().Close());
    runtime->Frame();
    EXPECT_THAT(Journal::Entries(), ElementsAre("focus lost", "rewarded displayed r", "rewarded reward r reward 1", "rewarded revenue r",
                                                "focus back", "rewarded hidden r"));
}

TEST_F(MediationSdkTest, AdRecordsCarryTheirUnitNetworkPlacementAndASeededRevenueAsJson) {
    StartSdk();
    std::vector<sdk::AdInfo> infos;
    Sdk().Rewarded.OnAdHiddenEvent.Add([&](const std::string&, const sdk::AdInfo& i) { infos.push_back(i); });
    auto showOnce = [&] {
        // The quotes in the unit id put the JSON escaping to the test: written unescaped, they
        // would make the parse further down fail.
        ASSERT_TRUE(LoadNowAndWait(AdFormat::Rewarded, "unit \"r\""));
        Sdk().ShowAd(AdFormat::Rewarded, "unit \"r\"", "double_gold");
        runtime->RunFor(Sdk().Settings().watchTime + 0.1);
    };
    showOnce();
    Sdk().Reset();
    StartSdk();   // the subscription stays through the reset
    showOnce();
    // An ASSERT inside the lambda leaves only the lambda, so a failed load still gets here; this
    // check guards the indexing below.
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_EQ(infos[0].revenue, infos[1].revenue);   // the same seed
    EXPECT_EQ(infos[0].networkName, infos[1].networkName);
    EXPECT_GE(infos[0].revenue, 0.005);
    EXPECT_LE(infos[0].revenue, 0.05);
    const auto j = nlohmann::json::parse(infos[0].ToJson());
    EXPECT_EQ(j["adUnitId"], "unit \"r\"");
    EXPECT_EQ(j["format"], "rewarded");
    EXPECT_EQ(j["placement"], "double_gold");
    EXPECT_EQ(j["networkName"], infos[0].networkName);
    // Compared for exact equality, so the JSON must carry enough digits to give back the same
    // double.
    EXPECT_EQ(j["revenue"].get<double>(), infos[0].revenue);
    const sdk::AdErrorInfo noFill{204, "No fill"};
    // A comparison of text, so the order of the members and the lack of spaces are fixed as well.
    EXPECT_EQ(noFill.ToJson(), R"({"code":204,"message":"No fill"})");
}

TEST_F(MediationSdkTest, EveryLoadShowRewardAndHideIsInTheTranscript) {
    // Recording begins before the SDK starts, as the expected list opens with the key and the
    // start call.
    RecordTranscript();
    StartSdk();
    ASSERT_TRUE(LoadNowAndWait(AdFormat::Rewarded, "r"));
    Sdk().ShowAd(AdFormat::Rewarded, "r", "double_gold");
    runtime->RunFor(Sdk().Settings().watchTime + 0.1);
    std::vector<std::string> ads;
    for (const auto& line : transcript) {
        const auto j = nlohmann::json::parse(line);
        if (j["kind"] != "ad") continue;
        // An "ad" line holds either a "call", made by the game, or a "callback", raised by the
        // SDK; the prefix keeps the two apart in the list.
        ads.push_back(j.contains("call") ? "call " + j["call"].get<std::string>() : "callback " + j["callback"].get<std::string>());
    }
    EXPECT_THAT(ads, ElementsAre("call set_key", "call start", "callback started", "call load", "callback loaded", "call show",
                                 "callback displayed", "callback reward", "callback revenue_paid", "callback hidden"));
}

TEST_F(MediationSdkTest, SettingsFromTheResourceApplyMemberByMemberAndBadOnesAreIgnored) {
    sdk::MediationSettings s;
    EXPECT_TRUE(s.Apply(R"({"startDelay": 2, "loadTime": 0.25, "watchTime": 7, "fill": "probability", "fillProbability": 0.3,
                            "seed": 9, "closeByItself": false, "rewardLabel": "coins", "rewardAmount": 5})"));
    EXPECT_EQ(s.startDelay, 2);
    EXPECT_EQ(s.loadTime, 0.25);
    EXPECT_EQ(s.watchTime, 7);
    EXPECT_EQ(s.fill, FillPolicy::Probability);
    EXPECT_EQ(s.fillProbability, 0.3);
    EXPECT_EQ(s.seed, 9u);
    EXPECT_FALSE(s.closeByItself);
    EXPECT_EQ(s.rewardLabel, "coins");
    EXPECT_EQ(s.rewardAmount, 5);

    struct Case {
        const char* json;
        const char* logged;
    };
    // The rows cover values out of range (-1, 2, -3), of the wrong type ("long", 1 for a bool, 1.5
    // for a whole number), an unknown policy name, and a member whose name differs only in case.
    for (const Case& c : {Case{R"({"loadTime": -1})", "\"loadTime\" must be"}, Case{R"({"watchTime": "long"})", "\"watchTime\" must be"},
                          Case{R"({"fill": "sometimes"})", "\"fill\" must be"}, Case{R"({"fillProbability": 2})", "\"fillProbability\" must be"},
                          Case{R"({"seed": -3})", "\"seed\" must be"}, Case{R"({"closeByItself": 1})", "\"closeByItself\" must be"},
                          Case{R"({"rewardAmount": 1.5})", "\"rewardAmount\" must be"}, Case{R"({"watchtime": 3})", "unknown member \"watchtime\""}}) {
        SCOPED_TRACE(c.json);
        // Otherwise a message left by an earlier row could satisfy this one.
        log.Clear();
        sdk::MediationSettings d;
        // A bad member is logged and skipped but does not fail the call, and the defaults stay in
        // place: 1 s to load, 5 s to watch, the Simulated policy.
        EXPECT_TRUE(d.Apply(c.json));
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_EQ(d.loadTime, 1.0);
        EXPECT_EQ(d.watchTime, 5.0);
        EXPECT_EQ(d.fill, FillPolicy::Simulated);
    }
    log.Clear();
    sdk::MediationSettings d;
    // Valid JSON, but no object to take members from; this is the case where Apply returns false.
    EXPECT_FALSE(d.Apply("[1, 2]"));
    EXPECT_TRUE(log.Contains("mediation_sdk is not a JSON object"));
}

} // namespace
} // namespace vz::test
