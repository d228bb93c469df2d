// The one request pattern every screen uses, the placement ids, and the "ads off" switch.
#include "AdsFixture.h"

#include "game/ads/AdKeys.h"
#include "game/ads/AdRequest.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

using Fallback = AdRequest::Fallback;
using Outcome = AdRequest::Outcome;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Puts offers to AdRequest and checks the outcome together with its side effects: the
// focus-after-ads flag, the caller's callback, and the load and show requests that reach the SDK.
// A ready ad is shown and sets the flag; a missing one runs the chosen fallback and then the
// callback; a switched-off placement does neither. The flag and the ads-off switch are global game
// configuration, so a test sets the flag to the opposite of what it expects before the offer.
class RequestPattern : public AdsFixture {};

TEST(AdKeysTest, ThePlacementIdsAreTheShippedOnes) {
    EXPECT_THAT(AdKeys::All, ElementsAre("after_pause", "try_again", "before_victory", "back_home", "double_gold", "skip_room",
                                         "spining_wheel", "item_get", "skip_minigame", "build_building"));
    // The id has one "n" fewer than the constant's name. Placements are matched by this exact
    // text, so correcting the spelling here alone would lose the placement.
    EXPECT_EQ(AdKeys::SPINNING_WHEEL_REWARDED, "spining_wheel");
}

TEST_F(RequestPattern, AReadyAdIsShownAfterFocusAfterAdsIsSetAndGrantsNothingByItself) {
    StartAdsLoaded();
    for (Fallback f : {Fallback::Nothing, Fallback::ClearFocus, Fallback::RequestAndClearFocus}) {
        GameConfiguration::SetFocusAfterAds(false);
        bool told = false;
        EXPECT_EQ(AdRequest::Offer("double_gold", f, [&] { told = true; }), Outcome::Shown);
        // Already set when Offer returns, before a frame has run.
        EXPECT_TRUE(GameConfiguration::FocusAfterAds());
        EXPECT_FALSE(told);
        runtime->RunFrames(2);   // on show
        EXPECT_EQ(service->GetLastPlayedAd(), "double_gold");
        EXPECT_THAT(Journal::Entries(), IsEmpty());   // the reward comes with the SDK's report only
        RunUntilHidden();
        // The finished ad has granted its reward by now; left in the journal, it would fail the
        // next round's check for an empty one.
        Journal::Clear();
        runtime->RunFor(0.6);   // the next one loads
    }
}

TEST_F(RequestPattern, WithoutAReadyAdEachFallbackDoesItsPartAndThenTellsTheCaller) {
    // With no fill the loads made during the start fail, so the service runs but has nothing to
    // show.
    Simulation::SetAdFill(false);
    StartAdsLoaded();
    struct Case {
        Fallback fallback;
        bool requests;
        bool clearsFocus;
    };
    for (const Case& c : {Case{Fallback::Nothing, false, false}, Case{Fallback::ClearFocus, false, true},
                          Case{Fallback::RequestAndClearFocus, true, true}}) {
        SCOPED_TRACE(static_cast<int>(c.fallback));
        GameConfiguration::SetFocusAfterAds(true);
        // The failed loads from the start are already in this list, so only the difference counts.
        // No frame runs before the second count, which leaves the offer as the only source of a
        // new request.
        const auto loads = LoadTimes("unit-double-gold").size();
        int told = 0;
        EXPECT_EQ(AdRequest::Offer("double_gold", c.fallback, [&] { ++told; }), Outcome::NotAvailable);
        // A count, not a flag, so that a second call would show; it has happened by the time Offer
        // returns.
        EXPECT_EQ(told, 1);
        EXPECT_EQ(LoadTimes("unit-double-gold").size(), loads + (c.requests ? 1 : 0));
        EXPECT_EQ(GameConfiguration::FocusAfterAds(), !c.clearsFocus);
        EXPECT_EQ(Sdk().ShowRequests(), 0);
    }
    // The two shorthands.
    bool told = false;
    EXPECT_EQ(AdRequest::ShowRewarded("double_gold", [&] { told = true; }), Outcome::NotAvailable);
    EXPECT_TRUE(told);
    GameConfiguration::SetFocusAfterAds(true);
    const auto loads = LoadTimes("unit-before-victory").size();
    // Acts like Fallback::ClearFocus: the flag goes down and no new load is asked for.
    EXPECT_EQ(AdRequest::ShowInterstitial("before_victory"), Outcome::NotAvailable);
    EXPECT_FALSE(GameConfiguration::FocusAfterAds());
    EXPECT_EQ(LoadTimes("unit-before-victory").size(), loads);
}

TEST_F(RequestPattern, AdsOffSilencesExactlyFivePlacements) {
    const std::string assets = [] {
        // Builds a network and one asset for each id: "try_again" becomes the interstitial
        // "P_try_again" with the unit "unit-try_again".
        std::string a = R"({"assets": [{"type": "MaxSDK", "name": "Network", "_androidAppID": "k"})";
        for (std::string_view id : AdKeys::All) {
            const bool interstitial = id == "after_pause" || id == "try_again" || id == "before_victory" || id == "back_home";
            a += std::string(R"(, {"type": ")") + (interstitial ? "InterstitialAdConfiguration" : "RewardedAdConfiguration") +
                 R"(", "name": "P_)" + std::string(id) + R"(", "_adUnitName": ")" + std::string(id) + R"(", "_androidPlacementID": "unit-)" +
                 std::string(id) + "\"}";
        }
        return a + "]}";
    }();
    SceneSetup setup;
    setup.ads = "[";
    // The text starts as "[", one character long, so the first name gets no comma and the later
    // ones do.
    for (std::string_view id : AdKeys::All) setup.ads += std::string(setup.ads.size() > 1 ? ", " : "") + "\"P_" + std::string(id) + "\"";
    setup.ads += "]";
    StartAds(setup, assets);
    // The ads load before the switch is turned, so a silenced placement is not merely one without
    // an ad.
    runtime->RunFor(1.1);
    GameConfiguration::SetAdsOff(true);
    struct Case {
        std::string_view placement;
        bool silenced;
    };
    // The ad's type does not decide: "try_again" is an interstitial and still shows, while the
    // rewarded "spining_wheel" and "item_get" are silenced.
    const Case cases[] = {{"after_pause", true},  {"before_victory", true}, {"back_home", true},      {"spining_wheel", true},
                          {"item_get", true},     {"try_again", false},     {"double_gold", false},  {"skip_room", false},
                          {"skip_minigame", false}, {"build_building", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.placement));
        EXPECT_EQ(AdKeys::RespectsAdsOff(c.placement), c.silenced);
        GameConfiguration::SetFocusAfterAds(false);
        bool told = false;
        const Outcome o = AdRequest::Offer(c.placement, Fallback::RequestAndClearFocus, [&] { told = true; });
        EXPECT_EQ(o, c.silenced ? Outcome::SwitchedOff : Outcome::Shown);
        // A silenced offer does not call back either; its caller learns of it from the outcome
        // alone.
        EXPECT_FALSE(told);
        EXPECT_EQ(GameConfiguration::FocusAfterAds(), !c.silenced);
        RunUntilHidden();
    }
    // Ten offers, five of them silenced: those five never reached the SDK.
    EXPECT_EQ(Sdk().ShowRequests(), 5);
}

TEST_F(RequestPattern, WithoutAnAdServiceTheButtonTakesItsNotAvailablePath) {
    // A scene without objects has no ad service in it, so the offer finds none to ask.
    content->AddScene("Empty", R"({"objects": []})");
    Start();
    LoadNow("Empty");
    GameConfiguration::SetFocusAfterAds(true);
    bool told = false;
    EXPECT_EQ(AdRequest::ShowRewarded("double_gold", [&] { told = true; }), Outcome::NotAvailable);
    EXPECT_TRUE(told);
    EXPECT_FALSE(GameConfiguration::FocusAfterAds());
}

} // namespace
} // namespace vz::test
