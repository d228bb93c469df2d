/*
 * Keeps the game in step with its ads: pauses it during a display, resumes it afterwards, loads
 * the next ad and logs revenue. The events name an ad by the SDK's unit id, which ConfigurationFor
 * turns into a configuration; retry state is kept under the game's own name for the ad. Failed
 * loads and refused displays go through RetryLater, whose waits grow until a successful load
 * resets them.
 */
#include "game/ads/MaxGameEventsListener.h"

#include "engine/async/Delay.h"
#include "game/ads/AdNetworkCollector.h"
#include "game/ads/IAdService.h"
#include "game/ads/RevenueText.h"
#include "game/core/GameControl.h"
#include "game/core/InGameEvents.h"
#include "game/core/PersistentInstance.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/ServiceLocator.h"
#include "platform/Log.h"

#include <algorithm>

void MaxGameEventsListener::OnCreated() {
    // A second listener would pause, reload and report every ad twice.
    _duplicate = !ClaimPersistentInstance(Instance, *this);
}

void MaxGameEventsListener::OnEnabled() {
    // Reads what OnCreated decided, so OnCreated has to run first. A duplicate connects to nothing
    // and stays silent.
    if (_duplicate) return;
    _onAdDisplayed = MaxCallbackListener::OnAdDisplayed.Connect<&MaxGameEventsListener::OnAdDisplayedEvent>(this);
    _onAdHidden = MaxCallbackListener::OnAdHidden.Connect<&MaxGameEventsListener::OnAdHiddenEvent>(this);
    _onAdFailedToDisplay = MaxCallbackListener::OnAdFailedToDisplay.Connect<&MaxGameEventsListener::OnAdFailedToDisplayEvent>(this);
    _onAdLoadFailed = MaxCallbackListener::OnAdLoadFailed.Connect<&MaxGameEventsListener::OnAdLoadFailedEvent>(this);
    _onAdLoaded = MaxCallbackListener::OnAdLoaded.Connect<&MaxGameEventsListener::OnAdLoadedEvent>(this);
    _onRewardedAdRewardReceived = MaxCallbackListener::OnRewardedAdRewardReceived.Connect<&MaxGameEventsListener::OnRewardedAdReceivedRewardEvent>(this);
}

// Null when the collector is gone or no placement carries the id; the callers then skip their
// reload or retry.
AdConfiguration* MaxGameEventsListener::ConfigurationFor(const std::string& placementID) {
    const AdNetworkCollector* collector = AdNetworkCollector::Instance.Get();
    return collector ? FindAdByPlacementID(collector->GetAds(), placementID) : nullptr;
}

void MaxGameEventsListener::Resume() {
    // Also reached after a refused display, for which no displayed event need have paused the
    // game.
    if (GameControl* control = GameControl::Instance.Get()) control->ChangeGamePauseState(Enumerations::GamePaused::NO);
}

void MaxGameEventsListener::OnAdDisplayedEvent(const std::string&, const vz::sdk::AdInfo&) {
    if (GameControl* control = GameControl::Instance.Get()) control->ChangeGamePauseState(Enumerations::GamePaused::YES);
}

void MaxGameEventsListener::OnAdHiddenEvent(const std::string&, const vz::sdk::AdInfo& adInfo) {
    // The finish is announced before the pause is lifted; listeners that rely on this order would
    // break if the two calls were swapped.
    InGameEvents::OnAdFinished();
    Resume();
    const auto service = ServiceLocator::Lookup<IAdService>();
    if (!service) return;
    // A copy, because the service returns a reference to its own string, which changes when
    // another display starts.
    const std::string last = service->GetLastPlayedAd();
    AdConfiguration* ad = service->GetAdConfiguration(last);
    if (!ad) return;
    service->RequestAd(last);
    // Interstitials are reported on closing because their revenue and reward callbacks are not
    // subscribed to. Rewarded ads are reported with their reward, so without this test they would
    // be logged twice.
    if (ad->AdType() == AdType::INTERSTITIAL) SendRevenueEvent(adInfo, RevenueAsNumberText(adInfo.revenue));
}

void MaxGameEventsListener::OnAdFailedToDisplayEvent(const std::string& placementID, const vz::sdk::AdErrorInfo&, const vz::sdk::AdInfo&) {
    Resume();
    // The reload waits instead of starting at once, so an ad that keeps failing does not cause a
    // tight loop of requests.
    if (AdConfiguration* ad = ConfigurationFor(placementID)) RetryLater(*ad);
}

void MaxGameEventsListener::OnAdLoadFailedEvent(const std::string& placementID, const vz::sdk::AdErrorInfo&) {
    if (AdConfiguration* ad = ConfigurationFor(placementID)) RetryLater(*ad);
}

void MaxGameEventsListener::OnAdLoadedEvent(const std::string& placementID, const vz::sdk::AdInfo&) {
    // Only the length of the next wait is reset. A retry already waiting still runs, and RetryNow
    // then checks whether an ad is there.
    if (AdConfiguration* ad = ConfigurationFor(placementID)) _retries[ad->AdUnitName()].nextSeconds = kFirstRetrySeconds;
}

void MaxGameEventsListener::OnRewardedAdReceivedRewardEvent(const std::string& placementID, const vz::sdk::AdReward&,
                                                            const vz::sdk::AdInfo& adInfo) {
    if (AdConfiguration* ad = ConfigurationFor(placementID))
        if (const auto service = ServiceLocator::Lookup<IAdService>()) service->RequestAd(ad->AdUnitName());
    // Outside the `if`, so revenue is logged even when the unit id matches no placement.
    SendRevenueEvent(adInfo, RevenueAsDecimalText(adInfo.revenue));
}

void MaxGameEventsListener::SendRevenueEvent(const vz::sdk::AdInfo& adInfo, const std::string& revenueText) {
    const auto service = ServiceLocator::Lookup<IAdService>();
    const std::string placement = service ? service->GetLastPlayedAd() : std::string();
    // The event is named after the last placement shown, not the unit id: "double_gold" gives
    // "iaa_double_gold".
    AnalyticsManager::LogEvent("iaa_" + placement,
                               AnalyticsParameters{{"ad_info", adInfo.ToJson()}, {"af_revenue", revenueText}, {"af_currency", std::string("USD")}},
                               false);
}

// ---- retries after failures ------------------------------------------------------------------

void MaxGameEventsListener::RetryLater(const AdConfiguration& ad) {
    Retry& retry = _retries[ad.AdUnitName()];
    // Returning here also leaves the wait undoubled, so several failures during one wait count as
    // one.
    if (retry.waiting) return;   // one retry at a time; a button press still loads at once
    retry.waiting = true;
    const double seconds = retry.nextSeconds;
    // The current wait was read first, so doubling affects the next failure: a wait of 8 s is
    // followed by one of 16 s, unless the cap is lower.
    retry.nextSeconds = std::min(seconds * 2, kLongestRetrySeconds);
    vz::Log::Info("Ad {}: loading again in {} s", ad.AdUnitName(), seconds);
    // The timer can outlast the listener, so it holds a handle, checked on waking, and its own
    // copy of the name. A wait that did not complete starts no load.
    vz::Delay(seconds).Then([self = vz::Ref<MaxGameEventsListener>(this), name = ad.AdUnitName()](const vz::Task<void>& wait) {
        MaxGameEventsListener* listener = self.Get();
        if (listener && wait.IsCompleted()) listener->RetryNow(name);
    });
}

void MaxGameEventsListener::RetryNow(const std::string& adUnitName) {
    // Cleared before the request, so that a failure of this load can schedule the next retry.
    _retries[adUnitName].waiting = false;
    const auto service = ServiceLocator::Lookup<IAdService>();
    // A button press may have loaded one in the meantime.
    if (service && !service->IsAdAvailable(adUnitName)) service->RequestAd(adUnitName);
}

double MaxGameEventsListener::NextRetrySeconds(const std::string& adUnitName) const {
    // Uses find because operator[] would add an entry, which a const method cannot do. An ad with
    // no entry yet would wait the first retry time.
    auto it = _retries.find(adUnitName);
    return it == _retries.end() ? kFirstRetrySeconds : it->second.nextSeconds;
}

bool MaxGameEventsListener::RetryWaiting(const std::string& adUnitName) const {
    // An ad that has never failed or loaded may have no entry, which counts as not waiting.
    auto it = _retries.find(adUnitName);
    return it != _retries.end() && it->second.waiting;
}
