/*
 * Settles an ad request in a fixed order: switched off, shown, or not available. A missing ad
 * service counts as no ad ready.
 */
#include "game/ads/AdRequest.h"

#include "game/ads/AdKeys.h"
#include "game/ads/IAdService.h"
#include "game/core/GameConfiguration.h"
#include "game/services/ServiceLocator.h"

AdRequest::Outcome AdRequest::Offer(std::string_view placement, Fallback fallback, const NotAvailable& notAvailable) {
    // Returns before any fallback: with ads off, "after_pause" stops here with the focus flag
    // untouched and notAvailable not called, while "double_gold" goes on.
    if (GameConfiguration::AdsOff() && AdKeys::RespectsAdsOff(placement)) return Outcome::SwitchedOff;
    const auto service = ServiceLocator::Lookup<IAdService>();
    if (service && service->IsAdAvailable(placement)) {
        GameConfiguration::SetFocusAfterAds(true);
        service->DisplayAd(placement);
        return Outcome::Shown;
    }
    // Without a service no load starts, yet the flag is still cleared and notAvailable still runs.
    if (fallback == Fallback::RequestAndClearFocus && service) service->RequestAd(placement);
    if (fallback != Fallback::Nothing) GameConfiguration::SetFocusAfterAds(false);
    if (notAvailable) notAvailable();
    return Outcome::NotAvailable;
}
