#pragma once
// A runtime with the game's types, a scene holding the ad collector (and, when asked, the
// game's ad listener and a room control), the ad service started on it, and an analytics
// recorder. The mediation SDK's stand-in starts from its first state with short times.
#include "engine/core/Register.h"
#include "engine/time/Time.h"
#include "game/GameTypes.h"
#include "game/ads/AdNetworkCollector.h"
#include "game/ads/AdService.h"
#include "game/ads/AdsBridge.h"
#include "game/ads/FocusGameChecker.h"
#include "game/ads/MaxCallbackListener.h"
#include "game/ads/MaxGameEventsListener.h"
#include "game/ads/MaxSDK.h"
#include "game/ads/RewardGiver.h"
#include "game/core/GameConfiguration.h"
#include "game/core/GameControl.h"
#include "game/core/InGameEvents.h"
#include "game/services/AnalyticsService.h"
#include "game/services/SdkBridge.h"
#include "game/services/ServiceLocator.h"
#include "game/village/BuildingGameEvents.h"
#include "platform/Simulation.h"
#include "platform/Transcript.h"
#include "platform/sdk/MediationSdk.h"
#include "platform/sdk/StandIns.h"
#include "support/RuntimeFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace vz::test {

// A reward giver that only notes that it paid (the shared Journal: "reward <asset name>").
class TestRewardGiver final : public RewardGiver {
    VZ_TYPE(TestRewardGiver, RewardGiver)
public:
    void GiveReward() override { Journal::Add("reward " + AssetName()); }
};

// The screen a later giver pays through, and a giver that checks it is still there.
class TestRewardScreen final : public Behaviour {
    VZ_TYPE(TestRewardScreen, Behaviour)
public:
    static inline Ref<TestRewardScreen> Instance;
    int rewards = 0;

protected:
    void OnCreated() override {
        if (!Instance) Instance = this;
    }
};

class TestScreenRewardGiver final : public RewardGiver {
    VZ_TYPE(TestScreenRewardGiver, RewardGiver)
public:
    void GiveReward() override {
        TestRewardScreen* screen = TestRewardScreen::Instance.Get();
        if (!screen) return WarnNoTarget("test reward screen");
        ++screen->rewards;
    }
};

// Every event the analytics service sends, with its parameters.
class RecordingAnalytics final : public IAnalytics {
public:
    struct Sent {
        std::string name;
        AnalyticsParameters parameters;
    };
    void Send(const std::string& eventName, const AnalyticsParameters& parameters) override { sent.push_back({eventName, parameters}); }
    std::vector<const Sent*> Named(const std::string& name) const {
        std::vector<const Sent*> out;
        for (const auto& s : sent)
            if (s.name == name) out.push_back(&s);
        return out;
    }
    std::vector<Sent> sent;
};

// The placements most tests use: two rewarded (paying through the test giver), three
// interstitials, and the network with a key that must never show up anywhere.
inline const std::string kSecretKey = "SECRET-MEDIATION-KEY-42";
inline const std::string kAdAssets = R"({"assets": [
    {"type": "MaxSDK", "name": "Network", "_androidAppID": "SECRET-MEDIATION-KEY-42"},
    {"type": "TestRewardGiver", "name": "Giver"},
    {"type": "RewardedAdConfiguration", "name": "DoubleGold", "_adUnitName": "double_gold",
     "_androidPlacementID": "unit-double-gold", "_rewardGiver": "Giver"},
    {"type": "RewardedAdConfiguration", "name": "Wheel", "_adUnitName": "spining_wheel",
     "_androidPlacementID": "unit-wheel", "_rewardGiver": "Giver"},
    {"type": "InterstitialAdConfiguration", "name": "BeforeVictory", "_adUnitName": "before_victory",
     "_androidPlacementID": "unit-before-victory"},
    {"type": "InterstitialAdConfiguration", "name": "AfterPause", "_adUnitName": "after_pause",
     "_androidPlacementID": "unit-after-pause"},
    {"type": "InterstitialAdConfiguration", "name": "TryAgain", "_adUnitName": "try_again",
     "_androidPlacementID": "unit-try-again"}
]})";

// What the test scene holds.
struct AdSceneSetup {
    std::string ads = R"(["DoubleGold", "Wheel", "BeforeVictory", "AfterPause", "TryAgain"])";
    std::string network = "Network";   // empty: no network
    bool collector = true;
    bool listener = true;
    bool roomControl = false;
    std::string extraObjects;          // more root objects, each ending with a comma
};

class AdsFixture : public RuntimeFixture {
protected:
    using SceneSetup = AdSceneSetup;

    void SetUp() override {
        RuntimeFixture::SetUp();
        RegisterGameTypes();
        auto& r = TypeRegistry::Instance();
        r.Add<TestRewardGiver>();
        r.Add<TestScreenRewardGiver>();
        r.Add<TestRewardScreen>();
        ClearStatics();
        SdkBridge::Connect();
        AdsBridge::Connect();
        sdk::MediationSettings s;
        s.startDelay = 0.5;
        s.loadTime = 0.5;
        s.watchTime = 3;
        Sdk().SetSettings(s);
    }
    void TearDown() override {
        runtime.reset();
        Transcript::SetWriter({});
        ServiceLocator::Shutdown();
        ClearStatics();
        RuntimeFixture::TearDown();
    }
    static void ClearStatics() {
        sdk::StandIns::Reset();
        sdk::MediationSdk::Instance().Reset();
        Simulation::Reset();
        GameConfiguration::Reset();
        AdNetworkCollector::Instance = nullptr;
        MaxGameEventsListener::Instance = nullptr;
        FocusGameChecker::Instance = nullptr;
        GameControl::Instance = nullptr;
        TestRewardScreen::Instance = nullptr;
        BuildingGameEvents::BuildingAdFinished.Clear();
        InGameEvents::AdFinished.Clear();
        InGameEvents::OnGamePauseChanged.Clear();
        MaxCallbackListener::OnAdLoaded.Clear();
        MaxCallbackListener::OnAdLoadFailed.Clear();
        MaxCallbackListener::OnAdDisplayed.Clear();
        MaxCallbackListener::OnAdClicked.Clear();
        MaxCallbackListener::OnRewardedAdRevenuePaid.Clear();
        MaxCallbackListener::OnAdHidden.Clear();
        MaxCallbackListener::OnAdFailedToDisplay.Clear();
        MaxCallbackListener::OnRewardedAdRewardReceived.Clear();
    }
    static sdk::MediationSdk& Sdk() { return sdk::MediationSdk::Instance(); }

    static std::string SceneJson(const SceneSetup& s) {
        std::string objects = s.extraObjects;
        if (s.collector) {
            objects += R"({"name": "Collector", "components": [{"type": "AdNetworkCollector", "_ads": )" + s.ads;
            if (!s.network.empty()) objects += R"(, "_adNetwork": ")" + s.network + "\"";
            objects += "}]},";
        }
        if (s.listener) objects += R"({"name": "Listener", "components": [{"type": "MaxGameEventsListener"}]},)";
        if (s.roomControl) objects += R"({"name": "Control", "components": [{"type": "DefaultGameControl"}]},)";
        if (!objects.empty()) objects.pop_back();
        return R"({"objects": [)" + objects + "]}";
    }

    // The scene, then the analytics and ad services as the start-up makes them (the ad
    // service's Init included).
    void StartAds(const SceneSetup& setup = {}, const std::string& assets = kAdAssets) {
        content->AddAssets("ads.json", assets);
        content->AddScene("Ads", SceneJson(setup));
        Start();
        LoadNow("Ads");
        ServiceLocator::Initiailze();
        auto analytics = std::make_shared<AnalyticsService>();
        ServiceLocator::Instance()->Register<IAnalyticsService>(analytics);
        recorder = std::make_shared<RecordingAnalytics>();
        analytics->AddListener(recorder);
        service = std::make_shared<AdService>();
        ServiceLocator::Instance()->Register<IAdService>(service);
        service->Init();
    }
    // StartAds, then frames until the SDK has started and loaded every placement.
    void StartAdsLoaded(const SceneSetup& setup = {}) {
        StartAds(setup);
        const auto& s = Sdk().Settings();
        runtime->RunFor(s.startDelay + s.loadTime + 0.1);
    }

    MaxSDK* Network() const { return runtime->GetContent().FindAsset<MaxSDK>("Network"); }
    // The ad unit ids of the loads asked for so far, in order.
    static std::vector<std::string> LoadedUnits() {
        std::vector<std::string> out;
        for (const auto& l : Sdk().LoadRequests()) out.push_back(l.adUnitId);
        return out;
    }
    // The SDK's load requests for one ad unit, as times.
    static std::vector<double> LoadTimes(const std::string& adUnitId) {
        std::vector<double> out;
        for (const auto& l : Sdk().LoadRequests())
            if (l.adUnitId == adUnitId) out.push_back(l.time);
        return out;
    }
    // Frames until the ad on show has gone (bounded).
    void RunUntilHidden() {
        for (int i = 0; i < 10000 && Sdk().ShowingAd(); ++i) runtime->Frame();
        runtime->RunFrames(2);
    }
    // Transcript lines from now on.
    void RecordTranscript() {
        Transcript::SetWriter([this](std::string_view line) { transcript.emplace_back(line); });
    }

    std::shared_ptr<AdService> service;
    std::shared_ptr<RecordingAnalytics> recorder;
    std::vector<std::string> transcript;
};

} // namespace vz::test
