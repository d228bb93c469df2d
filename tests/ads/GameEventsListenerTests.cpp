// The game's ad listener: pause while an ad covers a room, what follows its close, the
// revenue events, and the retries after failures against the simulated clock.
#include "AdsFixture.h"

#include "game/ads/AdRequest.h"
#include "game/ads/RevenueText.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace vz::test {
namespace {

using Enumerations::GamePaused;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class GameEventsListener : public AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        InGameEvents::OnGamePauseChanged.Add<&GameEventsListener::OnPause>(this);
        InGameEvents::AdFinished.Add<&GameEventsListener::OnAdFinished>(this);
    }
    void OnPause(GamePaused p) { Journal::Add(std::string("pause ") + (p == GamePaused::YES ? "YES" : "NO")); }
    void OnAdFinished() { Journal::Add("ad finished"); }
    static SceneSetup InARoom() {
        SceneSetup s;
        s.roomControl = true;
        return s;
    }
    // The parameter names of an analytics event, in order.
    static std::vector<std::string> Names(const AnalyticsParameters& p) {
        std::vector<std::string> out;
        for (const auto& [name, value] : p) out.push_back(name);
        return out;
    }
    static std::string Text(const AnalyticsParameters& p, const std::string& name) {
        for (const auto& [n, v] : p)
            if (n == name) return std::get<std::string>(v);
        return "<missing>";
    }
};

TEST_F(GameEventsListener, ARewardedAdPausesTheRoomRewardsReportsResumesAndReloads) {
    StartAdsLoaded(InARoom());
    const auto loadsBefore = LoadTimes("unit-double-gold").size();
    ASSERT_EQ(AdRequest::ShowRewarded("double_gold", [] { Journal::Add("not available"); }), AdRequest::Outcome::Shown);
    runtime->RunFrames(2);
    EXPECT_EQ(GameControl::Instance->GamePaused(), GamePaused::YES);
    EXPECT_EQ(Time::Scale(), 0.f);
    const double gameTime = runtime->GetTime().time;
    runtime->RunFor(1);
    EXPECT_EQ(runtime->GetTime().time, gameTime);   // the room stands still under the ad
    RunUntilHidden();
    EXPECT_THAT(Journal::Entries(), ElementsAre("pause YES", "reward Giver", "ad finished", "pause NO"));
    EXPECT_EQ(Time::Scale(), 1.f);
    // The reward and the close each ask for the next ad (the SDK loads it once).
    EXPECT_EQ(LoadTimes("unit-double-gold").size(), loadsBefore + 2);

    const auto events = recorder->Named("iaa_double_gold");
    ASSERT_EQ(events.size(), 1u);
    const AnalyticsParameters& p = events[0]->parameters;
    EXPECT_THAT(Names(p), ElementsAre("ad_info", "af_revenue", "af_currency"));   // no user properties
    EXPECT_EQ(Text(p, "af_currency"), "USD");
    const auto info = nlohmann::json::parse(Text(p, "ad_info"));
    EXPECT_EQ(info["adUnitId"], "unit-double-gold");
    EXPECT_EQ(info["placement"], "double_gold");
    EXPECT_EQ(info["format"], "rewarded");
    EXPECT_EQ(Text(p, "af_revenue"), RevenueAsDecimalText(info["revenue"].get<double>()));
    EXPECT_EQ(recorder->sent.size(), 1u);
    runtime->RunFor(0.6);
    EXPECT_TRUE(service->IsAdAvailable("double_gold"));   // the next one is ready
}

TEST_F(GameEventsListener, AnInterstitialReportsItsRevenueWhenClosedARewardedOneClosedEarlyReportsNothing) {
    StartAdsLoaded(InARoom());
    service->DisplayAd("before_victory");
    RunUntilHidden();
    const auto inter = recorder->Named("iaa_before_victory");
    ASSERT_EQ(inter.size(), 1u);
    const auto info = nlohmann::json::parse(Text(inter[0]->parameters, "ad_info"));
    EXPECT_EQ(Text(inter[0]->parameters, "af_revenue"), RevenueAsNumberText(info["revenue"].get<double>()));
    EXPECT_THAT(Names(inter[0]->parameters), ElementsAre("ad_info", "af_revenue", "af_currency"));

    service->DisplayAd("double_gold");
    runtime->RunFrames(2);
    ASSERT_TRUE(Sdk().Close());   // before the end of the countdown
    RunUntilHidden();
    EXPECT_THAT(recorder->Named("iaa_double_gold"), IsEmpty());
    EXPECT_THAT(Journal::With("reward"), IsEmpty());
    EXPECT_EQ(GameControl::Instance->GamePaused(), GamePaused::NO);
}

TEST_F(GameEventsListener, TheWheelsRevenueEventKeepsThePlacementsSpelling) {
    StartAdsLoaded();
    service->DisplayAd("spining_wheel");
    RunUntilHidden();
    EXPECT_EQ(recorder->Named("iaa_spining_wheel").size(), 1u);
    EXPECT_THAT(recorder->Named("iaa_spinning_wheel"), IsEmpty());
}

TEST_F(GameEventsListener, AnInterstitialThatFailsToDisplayStillResumesAPausedRoom) {
    Simulation::SetAdFill(false);
    StartAdsLoaded(InARoom());
    GameControl::Instance->ChangeGamePauseState(GamePaused::YES);   // say, a tutorial text
    service->DisplayAd("before_victory");                           // none loaded
    runtime->RunFrames(2);
    EXPECT_EQ(GameControl::Instance->GamePaused(), GamePaused::NO);
    EXPECT_EQ(Time::Scale(), 1.f);
    EXPECT_THAT(Journal::With("pause"), ElementsAre("pause YES", "pause NO"));
}

TEST_F(GameEventsListener, OutsideARoomAnAdPausesNothing) {
    StartAdsLoaded();
    service->DisplayAd("double_gold");
    runtime->RunFrames(2);
    EXPECT_EQ(Time::Scale(), 1.f);
    RunUntilHidden();
    EXPECT_THAT(Journal::Entries(), ElementsAre("reward Giver", "ad finished"));
}

// Without fill every placement is tried again after 2, 4, 8 … s, at most 60 s, from its
// failure; a success starts the pauses again from 2 s.
TEST_F(GameEventsListener, FailedLoadsAreRetriedAfterGrowingPausesUntilOneSucceeds) {
    Simulation::SetAdFill(false);
    StartAds();
    const double loadTime = Sdk().Settings().loadTime;
    runtime->RunFor(300);
    const auto times = LoadTimes("unit-wheel");
    ASSERT_GE(times.size(), 9u);
    std::vector<double> pauses;   // from each failure to the next load
    for (std::size_t i = 1; i < times.size(); ++i) pauses.push_back(times[i] - (times[i - 1] + loadTime));
    const std::vector<double> expected{2, 4, 8, 16, 32, 60, 60, 60};
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(pauses[i], expected[i], 2.0 / 60 + 1e-6) << "pause " << i;
    EXPECT_EQ(times.size(), LoadTimes("unit-before-victory").size());   // every placement alike

    Simulation::SetAdFill(true);
    runtime->RunFor(61);
    ASSERT_TRUE(service->IsAdAvailable("spining_wheel"));
    EXPECT_EQ(MaxGameEventsListener::Instance->NextRetrySeconds("spining_wheel"), 2.0);
    // Show it, lose the fill: the reload after the close fails and waits 2 s again.
    Simulation::SetAdFill(false);
    service->DisplayAd("spining_wheel");
    RunUntilHidden();
    runtime->RunFor(loadTime + 0.05);
    const double failedAt = runtime->GetTime().realTime;
    EXPECT_TRUE(MaxGameEventsListener::Instance->RetryWaiting("spining_wheel"));
    const auto before = LoadTimes("unit-wheel").size();
    runtime->RunFor(2.1);
    ASSERT_EQ(LoadTimes("unit-wheel").size(), before + 1);
    EXPECT_NEAR(LoadTimes("unit-wheel").back() - failedAt, 2.0, 0.1);
}

// A press of a watch-ad button asks for a load at once, whatever pause a retry waits out.
TEST_F(GameEventsListener, AButtonPressLoadsAtOnceDuringARetryPause) {
    Simulation::SetAdFill(false);
    StartAds();
    runtime->RunFor(20);   // the retry pause of each placement has grown to 16 s
    ASSERT_TRUE(MaxGameEventsListener::Instance->RetryWaiting("double_gold"));
    const auto before = LoadTimes("unit-double-gold").size();
    GameConfiguration::SetFocusAfterAds(true);
    EXPECT_EQ(AdRequest::ShowRewarded("double_gold", [] { Journal::Add(std::string(AdRequest::NotAvailableText)); }),
              AdRequest::Outcome::NotAvailable);
    ASSERT_EQ(LoadTimes("unit-double-gold").size(), before + 1);
    EXPECT_EQ(LoadTimes("unit-double-gold").back(), runtime->GetTime().realTime);
    EXPECT_FALSE(GameConfiguration::FocusAfterAds());
    EXPECT_THAT(Journal::Entries(), ElementsAre("Ad not available"));
    // Its failure starts no second retry beside the waiting one.
    runtime->RunFor(1);
    EXPECT_TRUE(MaxGameEventsListener::Instance->RetryWaiting("double_gold"));
}

// The first scene entered again brings a second listener; it removes itself, so nothing is
// paused, reloaded or reported twice.
TEST_F(GameEventsListener, ASecondListenerRemovesItselfAndNothingHappensTwice) {
    StartAdsLoaded(InARoom());
    runtime->LoadScene("Ads");
    runtime->ApplyPendingLoad();
    runtime->Frame();
    ASSERT_EQ(runtime->FindAll<MaxGameEventsListener>().size(), 1u);
    Journal::Clear();
    service->DisplayAd("before_victory");
    RunUntilHidden();
    EXPECT_EQ(recorder->Named("iaa_before_victory").size(), 1u);
    EXPECT_THAT(Journal::Entries(), ElementsAre("pause YES", "ad finished", "pause NO"));
}

} // namespace
} // namespace vz::test
