/*
 * Chooses the request path by the configured format of the placement and reports a missing ad in
 * the log.
 */
#include "game/ads/AdTrigger.h"

#include "game/ads/AdConfiguration.h"
#include "game/ads/AdRequest.h"
#include "game/ads/IAdService.h"
#include "game/services/ServiceLocator.h"
#include "platform/Log.h"

void AdTrigger::OfferPlacement(const std::string& placement) {
    const auto service = ServiceLocator::Lookup<IAdService>();
    const AdConfiguration* ad = service ? service->GetAdConfiguration(placement) : nullptr;
    // With no service or an unknown placement `ad` is null, so the request takes the rewarded path
    // below.
    if (ad && ad->AdType() == AdType::INTERSTITIAL) {
        // Only NotAvailable is logged; a placement that is switched off passes silently.
        if (AdRequest::ShowInterstitial(placement) == AdRequest::Outcome::NotAvailable)
            vz::Log::Info("No {} ad is ready; the game goes on without it", placement);
        return;
    }
    // The pop-up of a screen, said in the log.
    AdRequest::ShowRewarded(placement, [] { vz::Log::Info("{}", AdRequest::NotAvailableText); });
}
