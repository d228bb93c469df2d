#pragma once
// The one way a screen asks for an ad:
//
//   1. ask the ad service whether the placement's ad is ready;
//   2. ready: FocusAfterAds becomes true (the focus coming back is the ad closing), then
//      the ad is shown — its reward, if any, comes later through the reward giver, never
//      from here;
//   3. not ready: the fallback — start a load for the next try and/or clear FocusAfterAds
//      — then the caller's own not-available action (the "Ad not available" pop-up, shown
//      the way its screen shows pop-ups).
//
// With GameConfiguration::AdsOff on, the placements AdKeys::RespectsAdsOff names are not
// tried at all.
//
//     AdRequest::ShowRewarded(AdKeys::DOUBLE_GOLD_REWARDED, [this] { _canvas->SetAndShowPopupText(AdRequest::NotAvailableText); });
//     AdRequest::ShowInterstitial(AdKeys::BEFORE_VICTORY_INTERSTITIAL);
#include <functional>
#include <string_view>

class AdRequest {
public:
    static constexpr std::string_view NotAvailableText = "Ad not available";

    enum class Outcome { Shown, NotAvailable, SwitchedOff };
    // What happens when no ad is ready.
    enum class Fallback {
        Nothing,               // the after-pause check: no load, FocusAfterAds untouched
        ClearFocus,            // FocusAfterAds false
        RequestAndClearFocus,  // a load starts at once, FocusAfterAds false
    };
    using NotAvailable = std::function<void()>;

    static Outcome Offer(std::string_view placement, Fallback fallback, const NotAvailable& notAvailable = {});
    // A button that earns something (double gold, skip room, skip mini-game, build building):
    // when no ad is ready a load starts at once and `notAvailable` tells the player.
    static Outcome ShowRewarded(std::string_view placement, const NotAvailable& notAvailable) {
        return Offer(placement, Fallback::RequestAndClearFocus, notAvailable);
    }
    // An ad at a break: when none is ready the game goes on without one.
    static Outcome ShowInterstitial(std::string_view placement, Fallback fallback = Fallback::ClearFocus) { return Offer(placement, fallback); }
};
