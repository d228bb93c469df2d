// The ad service: the lookup rule, the logged errors, what the last displayed placement is,
// and a service whose start-up failed.
#include "AdsFixture.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class AdServiceTest : public AdsFixture {};

// Two placements share the game id "double_gold": the first in list order always wins.
TEST_F(AdServiceTest, ADuplicatePlacementNameUsesTheFirstInListOrder) {
    // The two placements differ in unit id and in reward giver, so each later step shows which of
    // them was picked.
    const std::string assets = R"({"assets": [
        {"type": "MaxSDK", "name": "Network", "_androidAppID": "k"},
        {"type": "TestRewardGiver", "name": "FirstGiver"},
        {"type": "TestRewardGiver", "name": "SecondGiver"},
        {"type": "RewardedAdConfiguration", "name": "First", "_adUnitName": "double_gold", "_androidPlacementID": "unit-first",
         "_rewardGiver": "FirstGiver"},
        {"type": "RewardedAdConfiguration", "name": "Second", "_adUnitName": "double_gold", "_androidPlacementID": "unit-second",
         "_rewardGiver": "SecondGiver"}]})";
    SceneSetup setup;
    setup.ads = R"(["First", "Second"])";
    StartAds(setup, assets);
    EXPECT_EQ(service->GetAdConfiguration("double_gold")->AssetName(), "First");
    runtime->RunFor(1.2);
    // Sharing a game id affects only the lookup by name: both configurations still load their own
    // unit, in list order.
    EXPECT_THAT(LoadedUnits(), ElementsAre("unit-first", "unit-second"));   // the start-up loads both

    // The start-up's last load was "unit-second", so finding "unit-first" at the end proves that
    // this request made a new load and chose the first placement.
    service->RequestAd("double_gold");
    EXPECT_EQ(LoadedUnits().back(), "unit-first");
    ASSERT_TRUE(service->IsAdAvailable("double_gold"));
    service->DisplayAd("double_gold");
    EXPECT_EQ(Sdk().ShowingAd()->adUnitId, "unit-first");
    RunUntilHidden();
    // The journal must hold this one entry alone: a reward from SecondGiver, or a second reward,
    // would fail here.
    EXPECT_THAT(Journal::Entries(), ElementsAre("reward FirstGiver"));
}

TEST_F(AdServiceTest, UnknownPlacementsLogTheExactTextsAndTheIdsAreTheGamesCaseSensitive) {
    StartAdsLoaded();
    struct Case {
        std::string id;
    };
    // The SDK's ad unit id is not a placement id, and the comparison is exact.
    for (const Case& c : {Case{"nope"}, Case{"unit-double-gold"}, Case{"Double_Gold"}, Case{"double_gold "}, Case{""}}) {
        SCOPED_TRACE(c.id);
        // Cleared for each id, so the three lines counted below belong to this case alone.
        log.Clear();
        // The start-up has already made loads, so the check compares with this count instead of
        // zero; shows can be compared with zero because no ad has been displayed.
        const auto loads = Sdk().LoadRequests().size();
        EXPECT_FALSE(service->IsAdAvailable(c.id));
        EXPECT_FALSE(service->DisplayAdIfAvailable(c.id));
        service->RequestAd(c.id);
        service->DisplayAd(c.id);
        EXPECT_EQ(service->GetAdConfiguration(c.id), nullptr);
        // Five calls give exactly three errors, so at least two of them stay silent. The count
        // also catches a message that is logged twice.
        ASSERT_EQ(log.Lines().size(), 3u);
        EXPECT_EQ(log.Lines()[0].text, "Ad Network Manager: Could not find ad with placement " + c.id);
        EXPECT_EQ(log.Lines()[1].text, "Ad Network Manager: Could not find ad with placement " + c.id);
        EXPECT_EQ(log.Lines()[2].text, "Ad Network Manager: Can't find ad configuration with id: " + c.id);
        for (const auto& l : log.Lines()) EXPECT_EQ(l.level, LogLevel::Error);
        EXPECT_EQ(Sdk().LoadRequests().size(), loads);
        EXPECT_EQ(Sdk().ShowRequests(), 0);
        EXPECT_TRUE(service->GetLastPlayedAd().empty());
    }
}

TEST_F(AdServiceTest, DisplayIfAvailableOnAPlacementThatIsNotReadyDoesNothing) {
    StartAdsLoaded();
    service->DisplayAd("double_gold");   // uses the loaded ad up
    RunUntilHidden();
    Simulation::SetAdFill(false);
    runtime->RunFor(1);                  // the reload after the close fails
    ASSERT_FALSE(service->IsAdAvailable("double_gold"));
    const auto loads = Sdk().LoadRequests().size();
    const int shows = Sdk().ShowRequests();
    service->DisplayAd("before_victory");   // the last displayed is now another placement
    runtime->RunFrames(2);                  // once its display has started
    EXPECT_FALSE(service->DisplayAdIfAvailable("double_gold"));
    EXPECT_EQ(service->GetLastPlayedAd(), "before_victory");
    EXPECT_EQ(Sdk().ShowRequests(), shows + 1);
    EXPECT_EQ(Sdk().LoadRequests().size(), loads);   // and asks for no load
}

TEST_F(AdServiceTest, TheLastPlayedAdIsEmptyFirstThenTheSecondOfTwoDisplaysAlsoAfterItClosed) {
    StartAdsLoaded();
    EXPECT_EQ(service->GetLastPlayedAd(), "");
    ASSERT_TRUE(service->DisplayAdIfAvailable("before_victory"));
    EXPECT_EQ(service->GetLastPlayedAd(), "");   // asked for, not yet on show
    runtime->RunFrames(2);
    EXPECT_EQ(service->GetLastPlayedAd(), "before_victory");
    RunUntilHidden();
    ASSERT_TRUE(service->DisplayAdIfAvailable("double_gold"));
    runtime->RunFrames(2);
    EXPECT_EQ(service->GetLastPlayedAd(), "double_gold");
    RunUntilHidden();
    EXPECT_FALSE(Sdk().ShowingAd());
    EXPECT_EQ(service->GetLastPlayedAd(), "double_gold");
}

// A display is recorded as it starts: every callback of it, the displayed one first, sees
// it as the last displayed placement.
TEST_F(AdServiceTest, TheDisplayIsRecordedAsItStartsSoEveryCallbackOfItSeesIt) {
    StartAdsLoaded();
    std::vector<std::string> seen;
    struct Probe {
        std::vector<std::string>* seen;
        AdService* service;
        void OnDisplayed(const std::string&, const sdk::AdInfo&) { seen->push_back(service->GetLastPlayedAd()); }
    } probe{&seen, service.get()};
    MaxCallbackListener::OnAdDisplayed.Add<&Probe::OnDisplayed>(&probe);
    service->DisplayAd("before_victory");
    RunUntilHidden();
    MaxCallbackListener::OnAdDisplayed.Remove<&Probe::OnDisplayed>(&probe);
    EXPECT_THAT(seen, ElementsAre("before_victory"));
}

// The SDK refuses a show while another ad is up: the ad on show keeps its placement, so its
// reward and its revenue event go where they belong (die, no fill, skip, then try again).
TEST_F(AdServiceTest, ADisplayTheSdkRefusesLeavesTheAdOnShowItsRewardAndRevenue) {
    StartAdsLoaded();
    ASSERT_TRUE(service->DisplayAdIfAvailable("double_gold"));
    runtime->RunFrames(2);
    ASSERT_TRUE(Sdk().ShowingAd());
    service->DisplayAd("try_again");   // another ad is up: display failed (-23)
    runtime->RunFrames(2);
    EXPECT_EQ(service->GetLastPlayedAd(), "double_gold");
    RunUntilHidden();
    EXPECT_THAT(Journal::With("reward"), ElementsAre("reward Giver"));
    EXPECT_EQ(recorder->Named("iaa_double_gold").size(), 1u);
    EXPECT_THAT(recorder->Named("iaa_try_again"), IsEmpty());
    EXPECT_EQ(service->GetLastPlayedAd(), "double_gold");
    // The next one shows and is recorded as usual.
    runtime->RunFor(1);
    ASSERT_TRUE(service->DisplayAdIfAvailable("try_again"));
    runtime->RunFrames(2);
    EXPECT_EQ(service->GetLastPlayedAd(), "try_again");
    RunUntilHidden();
    EXPECT_EQ(recorder->Named("iaa_try_again").size(), 1u);
}

TEST_F(AdServiceTest, AFailedStartUpLeavesEveryButtonOnItsNotAvailablePath) {
    struct Case {
        const char* name;
        bool collector;
        std::string network;
        const char* error;
    };
    for (const Case& c : {Case{"no collector", false, "Network", "AdNetworkCollector isn't present, will not be using ads."},
                          Case{"no network", true, "", "No AdNetwork exists!!!"}}) {
        SCOPED_TRACE(c.name);
        // Each case starts from a newly set-up fixture and tears it down at the end of the pass.
        // The first pass repeats the set-up the framework has already made.
        SetUp();
        SceneSetup setup;
        setup.collector = c.collector;
        setup.network = c.network;
        StartAds(setup);
        EXPECT_TRUE(log.Contains(c.error));
        // In the first test 1.2 seconds are enough for the start and both load requests, so 2
        // seconds would reveal a network that started in spite of the error.
        runtime->RunFor(2);
        EXPECT_FALSE(service->IsAdAvailable("double_gold"));
        EXPECT_FALSE(service->DisplayAdIfAvailable("double_gold"));
        service->DisplayAd("double_gold");
        service->RequestAd("double_gold");
        EXPECT_TRUE(service->GetLastPlayedAd().empty());
        // No load, no show and no initialised SDK: the failure stops before the network, and the
        // four calls above do not start it late.
        EXPECT_TRUE(Sdk().LoadRequests().empty());
        EXPECT_EQ(Sdk().ShowRequests(), 0);
        EXPECT_FALSE(Sdk().IsInitialized());
        TearDown();
    }
    SetUp();   // the fixture's own TearDown follows
}

// A collector that is gone with its run leaves the service with nothing to read.
TEST_F(AdServiceTest, WithTheCollectorGoneTheServiceHasNoPlacements) {
    StartAdsLoaded();
    Objects::Destroy(runtime->FindByPath("Collector"));
    runtime->Frame();
    // Cleared after the frame, so the error found below comes from the two lookups and not from
    // the collector's removal.
    log.Clear();
    EXPECT_EQ(service->GetAdConfiguration("double_gold"), nullptr);
    EXPECT_FALSE(service->IsAdAvailable("double_gold"));
    // A missing collector gives the same message as an unknown id, so a caller needs no separate
    // path for it.
    EXPECT_TRUE(log.Contains("Ad Network Manager: Could not find ad with placement double_gold"));
}

TEST_F(AdServiceTest, ASecondCollectorRemovesItselfAndTheFirstStaysTheInstanceAcrossScenes) {
    StartAdsLoaded();
    // Kept to compare identity later: a new collector with equal contents would not pass.
    AdNetworkCollector* first = AdNetworkCollector::Instance.Get();
    ASSERT_NE(first, nullptr);
    runtime->LoadScene("Ads");   // the first scene entered again
    runtime->ApplyPendingLoad();
    runtime->Frame();
    EXPECT_EQ(AdNetworkCollector::Instance.Get(), first);
    // The instance alone would not reveal a surplus object still living in the scene, so the
    // collectors and the listeners are counted too.
    EXPECT_EQ(runtime->FindAll<AdNetworkCollector>().size(), 1u);
    EXPECT_EQ(runtime->FindAll<MaxGameEventsListener>().size(), 1u);
    // The ad loaded before the scene was entered again is still ready, with no time given for
    // another load.
    EXPECT_TRUE(service->IsAdAvailable("double_gold"));
}

} // namespace
} // namespace vz::test
