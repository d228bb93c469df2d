// Reward givers: each checks that its target is still there, and the shipped placements.
#include "AdsFixture.h"

#include "game/ads/AdKeys.h"
#include "game/ads/BuildBuildingAd.h"
#include "game/ads/RewardedAdConfiguration.h"
#include "game/ingame_ui/DoubleRewardInVictoryScreen.h"
#include "game/ingame_ui/SkipRoomAd.h"
#include "game/menu/shop/ItemGetRewardAd.h"
#include "game/menu/wheel/SpinningWheelAd.h"
#include "game/puzzles/SkipMinigameAd.h"

#include <gmock/gmock.h>

#include <set>

namespace vz::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Checks reward givers from both ends: what GiveReward does with and without its target, and how
// the shipped content ties givers to placements. The first tests call a giver directly or through
// a displayed ad, then read the journal, the screen's count and the log. The last one loads the
// real content folder and compares its configurations with the ids in AdKeys, then the first
// scene's collector with the expected list.
class RewardGivers : public AdsFixture {
public:
    void OnBuildingAd() { Journal::Add("build"); }
};

TEST_F(RewardGivers, BuildBuildingRaisesTheVillageEventOnlyWhenTheVillageListens) {
    content->AddAssets("g.json", R"({"assets": [{"type": "BuildBuildingAd", "name": "Build"}]})");
    Start();
    auto* giver = runtime->GetContent().FindAsset<BuildBuildingAd>("Build");
    ASSERT_NE(giver, nullptr);
    // Nobody listens to the village event yet, so the call must leave a warning and no reward.
    giver->GiveReward();
    EXPECT_THAT(Journal::Entries(), IsEmpty());
    EXPECT_TRUE(log.Contains("BuildBuildingAd: no village building screen to take the reward; nothing was granted"));
    // The test itself plays the village screen; the same giver now grants. The event is static, so
    // the handler is removed before the fixture goes away.
    BuildingGameEvents::BuildingAdFinished.Add<&RewardGivers::OnBuildingAd>(this);
    giver->GiveReward();
    BuildingGameEvents::BuildingAdFinished.Remove<&RewardGivers::OnBuildingAd>(this);
    EXPECT_THAT(Journal::Entries(), ElementsAre("build"));
}

// The screen that asked for the ad is gone (the scene changed) before the reward arrives.
TEST_F(RewardGivers, AGiverWhoseScreenHasGoneWarnsAndGrantsNothing) {
    // The giver is linked by its asset name. "NoGiver" leaves the link out, for the last part of
    // the test.
    const std::string assets = R"({"assets": [
        {"type": "MaxSDK", "name": "Network", "_androidAppID": "k"},
        {"type": "TestScreenRewardGiver", "name": "ScreenGiver"},
        {"type": "RewardedAdConfiguration", "name": "Skip", "_adUnitName": "skip_room", "_androidPlacementID": "unit-skip",
         "_rewardGiver": "ScreenGiver"},
        {"type": "RewardedAdConfiguration", "name": "NoGiver", "_adUnitName": "item_get", "_androidPlacementID": "unit-item"}]})";
    SceneSetup setup;
    setup.ads = R"(["Skip", "NoGiver"])";
    // The trailing comma belongs to the fragment: the fixture's own objects follow it in the
    // scene's list.
    setup.extraObjects = R"({"name": "Screen", "components": [{"type": "TestRewardScreen"}]},)";
    StartAds(setup, assets);
    runtime->RunFor(1.1);
    TestRewardScreen* screen = TestRewardScreen::Instance.Get();
    ASSERT_NE(screen, nullptr);
    // First a round with the screen in place, to show that the link from placement to giver to
    // screen works before it is broken.
    service->DisplayAd("skip_room");
    RunUntilHidden();
    EXPECT_EQ(screen->rewards, 1);

    // Gives the next ad time to load, since the first one has been used up.
    runtime->RunFor(0.6);
    service->DisplayAd("skip_room");
    runtime->RunFrames(2);
    // Destroyed while the ad is on show: after the request, before the reward. From here on the
    // pointer taken above must not be used.
    Objects::Destroy(runtime->FindByPath("Screen"));
    RunUntilHidden();
    EXPECT_FALSE(TestRewardScreen::Instance);
    EXPECT_TRUE(log.Contains("TestScreenRewardGiver: no test reward screen to take the reward; nothing was granted"));

    // A rewarded placement without a giver grants nothing and still reports its revenue.
    service->DisplayAd("item_get");
    RunUntilHidden();
    // The revenue report does not depend on a giver: one event, named after the placement id.
    EXPECT_EQ(recorder->Named("iaa_item_get").size(), 1u);
}

// The shipped placements: ten, each of the type its id's name says, the village's giver on
// "build_building", the puzzles' on "skip_minigame", the shop's on "item_get", the wheel's on "spining_wheel", and the first scene's collector listing them all with the network.
TEST_F(RewardGivers, TheShippedPlacementsAreTheTenWithTheirTypesAndGivers) {
    // Replaces the fixture's content before Start, so the runtime reads the shipped files.
    content = Content::FromFolder(VZ_TEST_CONTENT_DIR);
    Start();
    EXPECT_THAT(runtime->GetContent().LoadErrors(), IsEmpty());
    const auto configs = runtime->GetContent().AssetsOfType<AdConfiguration>();
    ASSERT_EQ(configs.size(), 10u);
    // Sets drop duplicates: two placements sharing a name or a unit would leave fewer than ten
    // entries.
    std::set<std::string> names, units;
    for (const AdConfiguration* c : configs) {
        SCOPED_TRACE(c->AdUnitName());
        names.insert(c->AdUnitName());
        units.insert(c->PlacementID());
        EXPECT_FALSE(c->PlacementID().empty());
        const bool interstitial = c->AdUnitName() == AdKeys::AFTER_PAUSE_INTERSTITIAL || c->AdUnitName() == AdKeys::TRY_AGAIN_INTERSTITIAL ||
                                  c->AdUnitName() == AdKeys::BEFORE_VICTORY_INTERSTITIAL || c->AdUnitName() == AdKeys::BACK_HOME_INTERSTITIAL;
        EXPECT_EQ(c->AdType(), interstitial ? AdType::INTERSTITIAL : AdType::REWARDED);
        // Null for an interstitial, which has no giver to check.
        if (const auto* r = dynamic_cast<const RewardedAdConfiguration*>(c)) {
            const bool build = c->AdUnitName() == AdKeys::BUILD_BUILDING_REWARDED;
            const bool skipMinigame = c->AdUnitName() == AdKeys::SKIP_MINI_GAME_REWARDED;
            const bool doubleGold = c->AdUnitName() == AdKeys::DOUBLE_GOLD_REWARDED;
            const bool skipRoom = c->AdUnitName() == AdKeys::SKIP_ROOM_REWARDED;
            const bool itemGet = c->AdUnitName() == AdKeys::ITEM_GET_REWARDED;
            const bool wheel = c->AdUnitName() == AdKeys::SPINNING_WHEEL_REWARDED;
            // These six are all the rewarded ids, four of the ten being interstitials, so each
            // shipped rewarded placement needs a giver. One under an unknown name must have none.
            EXPECT_EQ(r->GetRewardGiver() != nullptr, build || skipMinigame || doubleGold || skipRoom || itemGet || wheel);
            if (doubleGold) {
                // The type is checked too, because a giver swapped with another placement's would
                // still be non-null.
                EXPECT_NE(dynamic_cast<DoubleRewardInVictoryScreen*>(r->GetRewardGiver()), nullptr);
            }
            if (skipRoom) {
                EXPECT_NE(dynamic_cast<SkipRoomAd*>(r->GetRewardGiver()), nullptr);
            }
            if (build) {
                EXPECT_NE(dynamic_cast<BuildBuildingAd*>(r->GetRewardGiver()), nullptr);
            }
            if (skipMinigame) {
                EXPECT_NE(dynamic_cast<SkipMinigameAd*>(r->GetRewardGiver()), nullptr);
            }
            if (itemGet) {
                EXPECT_NE(dynamic_cast<ItemGetRewardAd*>(r->GetRewardGiver()), nullptr);
            }
            if (wheel) {
                EXPECT_NE(dynamic_cast<SpinningWheelAd*>(r->GetRewardGiver()), nullptr);
            }
        }
    }
    // Equal both ways: no id without a configuration and no configuration without an id.
    EXPECT_EQ(names, std::set<std::string>(AdKeys::All.begin(), AdKeys::All.end()));
    EXPECT_EQ(units.size(), 10u);

    LoadNow("InitScene");
    const AdNetworkCollector* collector = AdNetworkCollector::Instance.Get();
    ASSERT_NE(collector, nullptr);
    ASSERT_NE(dynamic_cast<MaxSDK*>(collector->GetNetwork()), nullptr);
    // Only that an id is present is checked, so replacing it does not touch this test.
    EXPECT_FALSE(collector->GetNetwork()->AppID().empty());
    std::vector<std::string> listed;
    for (const auto& ad : collector->GetAds()) listed.push_back(ad ? ad->AdUnitName() : "<none>");
    // The order is part of the check, since placements are loaded in list order.
    EXPECT_THAT(listed, ElementsAre("after_pause", "try_again", "before_victory", "back_home", "double_gold", "skip_room", "spining_wheel",
                                    "item_get", "skip_minigame", "build_building"));
    EXPECT_EQ(runtime->FindAll<MaxGameEventsListener>().size(), 1u);
    EXPECT_EQ(runtime->FindAll<FocusGameChecker>().size(), 1u);
}

} // namespace
} // namespace vz::test
