// The attribution and cloud services at start-up and as analytics listeners.
#include "game/services/AppsFlyerService.h"
#include "game/services/FirebaseService.h"
#include "platform/sdk/InstallId.h"
#include "services/ServicesFixture.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

using sdk::AttributionSdk;
using sdk::CloudSdk;

class CloudAndAttribution : public ServicesFixture {
protected:
    void Boot() {
        StartOn("InitScene", R"({"objects": []})");
        StartServices();
    }
    // Looked up at each call, because a test that starts again gets a new service.
    std::shared_ptr<FirebaseService> Firebase() { return ServiceLocator::Lookup<FirebaseService>(); }
    // Frames until the cloud service listens (false when it never does within `seconds`).
    bool RunUntilListening(double seconds) {
        // The limit is in the runtime's own time, which moves only with Frame(), so the speed of
        // the machine does not matter.
        const double end = runtime->GetTime().realTime + seconds;
        while (runtime->GetTime().realTime < end) {
            if (Firebase()->IsListening()) return true;
            runtime->Frame();
        }
        // One more look, for a service that began to listen in the very frame that passed the
        // limit.
        return Firebase()->IsListening();
    }
    // Integers named by position: Ints(30) gives p0 = 0 up to p29 = 29.
    static AnalyticsParameters Ints(int count) {
        AnalyticsParameters p;
        for (int i = 0; i < count; ++i) p.emplace_back("p" + std::to_string(i), i);
        return p;
    }
};

TEST_F(CloudAndAttribution, AtStartTheAttributionSdkStartsWithTheSettingsAndAStableDeviceId) {
    Boot();
    AttributionSdk& sdk = AttributionSdk::Instance();
    EXPECT_TRUE(sdk.IsStarted());
    EXPECT_TRUE(sdk.HasKey());
    EXPECT_EQ(sdk.AppId(), "com.example.vezer");
    auto appsFlyer = ServiceLocator::Lookup<AppsFlyerService>();
    ASSERT_TRUE(appsFlyer);
    const std::string id = appsFlyer->UserID();
    EXPECT_TRUE(sdk::InstallId::LooksLikeUuid(id)) << id;
    // The SDK must carry the same id that the service reports.
    EXPECT_EQ(sdk.CustomerUserId(), id);
    // Logged shortened; the key never.
    EXPECT_TRUE(log.Contains("Init AppsFlyer with ID: " + id.substr(0, 4) + "…"));
    // The whole id must appear nowhere in the log, in any line, not just in the one checked above.
    EXPECT_FALSE(log.Contains(id));
    EXPECT_FALSE(log.Contains("SECRET-KEY-1234"));

    // The conversion data arrives on a later frame at the callbacks object, which outlives the scene.
    runtime->Frame();
    EXPECT_TRUE(log.Contains("attribution: didReceiveConversionData: "));
    ASSERT_TRUE(appsFlyer->CallbackObject());
    EXPECT_TRUE(appsFlyer->CallbackObject()->IsPersistent());

    // The next start of the same install reads the same id.
    runtime.reset();
    ServiceLocator::Shutdown();
    sdk::StandIns::Reset();
    content = std::make_unique<Content>();
    Boot();
    EXPECT_EQ(ServiceLocator::Lookup<AppsFlyerService>()->UserID(), id);
}

TEST_F(CloudAndAttribution, TheCloudUserIdIsTheSettingsIdTheAttributionIdOrTheSignedInUser) {
    struct Case {
        const char* settings;
        enum { FromFile, Attribution, SignedIn } want;
    };
    // The second case has both settings, which shows that the attribution id wins over the id in
    // the file.
    const Case cases[] = {
        {R"({"firebaseUserId": "player-from-file"})", Case::FromFile},
        {R"({"firebaseUserId": "player-from-file", "firebaseUserIdSameAsAppsFlyer": true})", Case::Attribution},
        {R"({})", Case::SignedIn},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings);
        runtime.reset();
        sdk::StandIns::Reset();
        content = std::make_unique<Content>();
        resources->Set("brimlo_settings", c.settings);
        // Otherwise the line checked at the end of a case could be left over from an earlier one.
        log.Clear();
        Boot();
        ASSERT_TRUE(RunUntilListening(5));
        // Worked out only after the service listens, since the attribution id and the signed-in id
        // come out of the start itself.
        const std::string want = c.want == Case::FromFile      ? "player-from-file"
                                 : c.want == Case::Attribution ? ServiceLocator::Lookup<AppsFlyerService>()->UserID()
                                                               : sdk::InstallId::LoadOrCreate(CloudSdk::StateFile, "userId");
        EXPECT_EQ(Firebase()->UserID(), want);
        EXPECT_EQ(CloudSdk::Instance().AnalyticsUserId(), want);
        EXPECT_EQ(CloudSdk::Instance().CrashReportUserId(), want);
        // The line belongs to the case where no setting names an id.
        EXPECT_EQ(log.Contains("Firebase UserID hasn't been set. Setting it it now."), c.want == Case::SignedIn);
    }
}

TEST_F(CloudAndAttribution, TheCloudSignsInAfterTheConnectionCheckAndThenHearsEveryEvent) {
    Boot();
    auto firebase = Firebase();
    AnalyticsManager::LogEvent("early");   // before sign-in: the attribution SDK only
    // Stops just short of the 2 s that the check and the pause take together.
    runtime->RunFor(1.9);
    EXPECT_EQ(CloudSdk::Instance().DependencyChecks(), 0);   // 1 s connection check, then 1 s pause
    ASSERT_TRUE(RunUntilListening(1));
    EXPECT_TRUE(log.Contains("Signed in!"));
    EXPECT_TRUE(log.Contains("Firebase Init Successes: 1"));
    AnalyticsManager::LogEvent("late");
    // "early" is not kept and sent later: an event logged before the cloud listens never reaches
    // it.
    ASSERT_EQ(CloudSdk::Instance().LoggedEvents().size(), 1u);
    EXPECT_EQ(CloudSdk::Instance().LoggedEvents()[0].name, "late");
    ASSERT_EQ(AttributionSdk::Instance().SentEvents().size(), 2u);
    EXPECT_EQ(AttributionSdk::Instance().SentEvents()[0].name, "early");
}

TEST_F(CloudAndAttribution, WithoutAConnectionAtStartTheCloudStaysOffAndAttributionGetsEverything) {
    Simulation::SetOnline(false);
    Boot();
    // Long enough for the 1 s connection check to end while still offline.
    runtime->RunFor(1.5);
    Simulation::SetOnline(true);   // coming back later changes nothing for this run
    runtime->RunFor(10);
    // Not even the first step was taken, although ten seconds online would be plenty for a normal
    // start.
    EXPECT_EQ(CloudSdk::Instance().DependencyChecks(), 0);
    EXPECT_EQ(CloudSdk::Instance().SignInAttempts(), 0);
    EXPECT_FALSE(Firebase()->IsListening());
    for (const char* name : {"battle_room_start", "battle_room_win", "home_in_hud"}) AnalyticsManager::LogEvent(name);
    EXPECT_TRUE(CloudSdk::Instance().LoggedEvents().empty());
    ASSERT_EQ(AttributionSdk::Instance().SentEvents().size(), 3u);
    EXPECT_EQ(AttributionSdk::Instance().SentEvents()[2].name, "home_in_hud");
}

TEST_F(CloudAndAttribution, OnlyTheFirst25ParametersReachTheCloudAndDoublesNotAtAll) {
    Boot();
    ASSERT_TRUE(RunUntilListening(5));
    AnalyticsManager::LogEvent("many", Ints(30), false);
    // One value of each kind, to show which of them the cloud accepts.
    AnalyticsParameters mixed = {{"i", 3}, {"f", 0.25f}, {"s", std::string("x")}, {"d", 2.5}, {"none", std::monostate{}}};
    AnalyticsManager::LogEvent("mixed", mixed, false);

    const auto& cloud = CloudSdk::Instance().LoggedEvents();
    ASSERT_EQ(cloud.size(), 2u);
    ASSERT_EQ(cloud[0].parameters.size(), 25u);
    // Counting from p0, the 25th is p24; p25 to p29 are cut off.
    EXPECT_EQ(cloud[0].parameters.back().name, "p24");
    // Five went in. The double "d" and the empty "none" are dropped, and the rest close up in
    // order, so "s" is at index 2.
    ASSERT_EQ(cloud[1].parameters.size(), 3u);
    EXPECT_EQ(std::get<long long>(cloud[1].parameters[0].value), 3);
    // The float arrives as a double. 0.25 is exact in both types, so plain equality works.
    EXPECT_EQ(std::get<double>(cloud[1].parameters[1].value), 0.25);
    EXPECT_EQ(std::get<std::string>(cloud[1].parameters[2].value), "x");

    // The attribution SDK gets all of them, each as text.
    const auto& sent = AttributionSdk::Instance().SentEvents();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].values.size(), 30u);
    // Here nothing is dropped: the double is written out and the empty value becomes empty text.
    EXPECT_EQ(sent[1].values, (sdk::TextParameters{{"i", "3"}, {"f", "0.25"}, {"s", "x"}, {"d", "2.5"}, {"none", ""}}));
}

TEST_F(CloudAndAttribution, TheThirdSuccessfulSignInOnADeviceCountsThree) {
    for (int start = 1; start <= 3; ++start) {
        runtime.reset();
        ServiceLocator::Shutdown();
        sdk::StandIns::Reset();
        content = std::make_unique<Content>();
        // Each start must log its own number; a line from the start before must not pass for it.
        log.Clear();
        Boot();
        ASSERT_TRUE(RunUntilListening(5));
        EXPECT_TRUE(log.Contains("Firebase Init Successes: " + std::to_string(start)));
    }
    // The count lives in the preferences, which the restarts above do not clear.
    EXPECT_EQ(Platform::Prefs().GetInt("Successes", 0), 3);
}

TEST_F(CloudAndAttribution, AFailedOrCancelledSignInIsLoggedAndTheServiceStillListens) {
    struct Case {
        sdk::StandInAnswer answer;
        bool online;
        const char* logged;
    };
    const Case cases[] = {
        {sdk::StandInAnswer::Cancel, true, "SignInAnonymouslyAsync was canceled."},
        {sdk::StandInAnswer::Fail, true, "SignInAnonymouslyAsync encountered an error: The sign-in service refused the request."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.logged);
        runtime.reset();
        sdk::StandIns::Reset();
        content = std::make_unique<Content>();
        log.Clear();
        // After the reset, which would otherwise come between the answer and its use, and before
        // Boot(), so that the sign-in meets it.
        CloudSdk::Instance().SetSignInAnswer(c.answer);
        Boot();
        ASSERT_TRUE(RunUntilListening(5));
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_FALSE(log.Contains("Signed in!"));
        // Listening is not enough to count: the number goes up only for a sign-in that succeeded.
        EXPECT_EQ(Platform::Prefs().GetInt("Successes", 0), 0);
    }
}

// The pause doubles from 1 s up to 5 minutes; the first failure is an error line, the later
// ones are told again only once the pause is at its cap.
TEST_F(CloudAndAttribution, AMissingDependencyIsRetriedWithAGrowingPauseAndToldSparingly) {
    CloudSdk::Instance().SetDependencyStatus(sdk::CloudDependencyStatus::UnavailableMissing);
    Boot();
    // Coarser frames keep the loop short: 1400 s at 0.05 s are 28000 frames.
    runtime->SetFrameClock(std::make_unique<SimulatedFrameClock>(0.05));
    // Record the time of every check, and the error lines up to it.
    const char* const told = "Firebase not available, retrying: Could not resolve all Firebase dependencies: UnavailableMissing";
    std::vector<double> checks;
    std::vector<int> toldBefore;
    int seen = 0;
    // The first check comes at about 2 s and the eleven pauses below add up to 1111 s, so the
    // twelfth falls near 1113 s. The next would come after 1413 s, past the end.
    while (runtime->GetTime().realTime < 1400) {
        runtime->Frame();
        // The counter moves in the frame that starts a check, before its answer is in. The log
        // count taken here therefore covers the earlier checks only, which is why the first entry
        // is 0.
        if (CloudSdk::Instance().DependencyChecks() != seen) {
            seen = CloudSdk::Instance().DependencyChecks();
            checks.push_back(runtime->GetTime().realTime);
            toldBefore.push_back(log.Count(told));
        }
    }
    ASSERT_GE(checks.size(), 12u);
    std::vector<double> gaps;
    // Twelve checks give eleven gaps, one for each pause below.
    for (std::size_t i = 1; i < checks.size(); ++i) gaps.push_back(checks[i] - checks[i - 1]);
    // Each gap is the pause plus the few frames of the answers.
    const double pauses[] = {1, 2, 4, 8, 16, 32, 64, 128, 256, 300, 300};
    // 0.3 s is six of these frames.
    for (std::size_t i = 0; i < gaps.size() && i < std::size(pauses); ++i) EXPECT_NEAR(gaps[i], pauses[i], 0.3) << i;
    // Told after the first failed check; then only after the checks that followed a pause
    // of 300 s (the 10th pause on).
    const std::vector<int> expected = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 3};
    EXPECT_EQ(std::vector<int>(toldBefore.begin(), toldBefore.begin() + 12), expected);
    for (const auto& line : log.Lines()) {
        if (line.text.find(told) != std::string::npos) {
            EXPECT_EQ(line.level, LogLevel::Error);
        }
    }
    EXPECT_EQ(CloudSdk::Instance().SignInAttempts(), 0);
    EXPECT_FALSE(Firebase()->IsListening());

    // Once the parts are there the next check passes and the service signs in.
    CloudSdk::Instance().SetDependencyStatus(sdk::CloudDependencyStatus::Available);
    // The service may have just begun a 300 s pause, and it does not notice the change before that
    // pause ends.
    ASSERT_TRUE(RunUntilListening(301));
    // Success puts the pause back to its first length, so a long wait is not carried on.
    EXPECT_EQ(Firebase()->NextRetrySeconds(), FirebaseService::kFirstRetrySeconds);
}

TEST_F(CloudAndAttribution, TheStartUpRunsOnceEvenWhenTheFirstSceneIsEnteredAgain) {
    Boot();
    // A second start by hand, on top of the one in Boot().
    Bootstrapper::Init();
    AnalyticsManager::LogEvent("once");
    // A second set of listeners would have sent the event twice.
    EXPECT_EQ(AttributionSdk::Instance().SentEvents().size(), 1u);
    EXPECT_TRUE(log.Contains("The services are already running"));
}

TEST_F(CloudAndAttribution, TheVerboseAttributionModeIsForDevelopmentBuildsOnly) {
    // Both kinds of build get the same settings, which ask for the verbose mode; only NDEBUG
    // decides whether it is granted. The tests and the service must therefore be built with the
    // same NDEBUG.
    resources->Set("appsflyer_settings", R"({"devKey": "k", "appID": "id", "isDebug": true})");
    Boot();
#ifdef NDEBUG
    EXPECT_FALSE(AttributionSdk::Instance().IsDebug());
#else
    EXPECT_TRUE(AttributionSdk::Instance().IsDebug());
#endif
}

} // namespace
} // namespace vz::test
