/*
 * Relays the mediation SDK's callbacks to the game's static events, with extra work on the way for
 * displays and rewards. A rewarded display marks a reward as owed and lets the ad service note the
 * placement; the reward callback later asks the service for that placement, finds its
 * configuration in the collector's list and has it pay. The subscriptions made in the constructor
 * leave their undo steps in one list, which the destructor runs.
 */
#include "game/ads/MaxCallbackListener.h"

#include "game/ads/AdNetworkCollector.h"
#include "game/ads/IAdService.h"
#include "game/ads/RewardedAdConfiguration.h"
#include "game/services/ServiceLocator.h"
#include "platform/Log.h"
#include "platform/sdk/MediationSdk.h"

namespace {

using vz::sdk::AdFormat;
using vz::sdk::MediationSdk;

// Raises `event` only when someone listens, as the SDK's own callbacks do.
template <class E, class... A> void RaiseIfHeard(E& event, const A&... args) {
    if (event.Count() > 0) event.Raise(args...);
}

// Subscribes `handler` to `callbacks` and remembers how to take it away again.
template <class Callbacks, class Handler>
void Subscribe(std::vector<std::function<void()>>& unsubscribe, Callbacks& callbacks, Handler handler) {
    const auto token = callbacks.Add(std::move(handler));
    // The undo step holds a reference to `callbacks`, not a copy, so the SDK's callback object has
    // to outlive this listener.
    unsubscribe.push_back([&callbacks, token] { callbacks.Remove(token); });
}

} // namespace

// Makes 14 subscriptions: six callbacks for each of the two formats, then two for rewarded ads
// alone. The handlers capture a bare `this`, so none may stay subscribed once the object is gone.
MaxCallbackListener::MaxCallbackListener() {
    for (AdFormat format : {AdFormat::Rewarded, AdFormat::Interstitial}) {
        auto& c = MediationSdk::Instance().Callbacks(format);
        Subscribe(_unsubscribe, c.OnAdLoadedEvent, [this](const std::string& id, const AdInfo& info) { OnAdLoadedEvent(id, info); });
        Subscribe(_unsubscribe, c.OnAdLoadFailedEvent, [this](const std::string& id, const AdErrorInfo& e) { OnAdLoadFailedEvent(id, e); });
        Subscribe(_unsubscribe, c.OnAdDisplayedEvent, [this](const std::string& id, const AdInfo& info) { OnAdDisplayedEvent(id, info); });
        // Interstitial clicks arrive here too, in spite of the handler's name.
        Subscribe(_unsubscribe, c.OnAdClickedEvent, [this](const std::string& id, const AdInfo& info) { OnRewardedAdClickedEvent(id, info); });
        Subscribe(_unsubscribe, c.OnAdHiddenEvent, [this](const std::string& id, const AdInfo& info) { OnAdHiddenEvent(id, info); });
        Subscribe(_unsubscribe, c.OnAdDisplayFailedEvent,
                  [this](const std::string& id, const AdErrorInfo& e, const AdInfo& info) { OnAdFailedToDisplayEvent(id, e, info); });
    }
    // Revenue and the reward are heard for rewarded ads only.
    auto& rewarded = MediationSdk::Instance().Rewarded;
    Subscribe(_unsubscribe, rewarded.OnAdRevenuePaidEvent,
              [this](const std::string& id, const AdInfo& info) { OnRewardedAdRevenuePaidEvent(id, info); });
    Subscribe(_unsubscribe, rewarded.OnAdReceivedRewardEvent,
              [this](const std::string& id, const AdReward& r, const AdInfo& info) { OnRewardedAdReceviedRewardedEvent(id, r, info); });
}

MaxCallbackListener::~MaxCallbackListener() {
    for (auto& remove : _unsubscribe) remove();
}

// Load results pass straight through: neither the service's last placement nor the owed reward
// depends on them.
void MaxCallbackListener::OnAdLoadedEvent(const std::string& adUnitId, const AdInfo& adInfo) { RaiseIfHeard(OnAdLoaded, adUnitId, adInfo); }

void MaxCallbackListener::OnAdLoadFailedEvent(const std::string& adUnitId, const AdErrorInfo& errorInfo) {
    RaiseIfHeard(OnAdLoadFailed, adUnitId, errorInfo);
}

// The debt is a flag, not a count: a rewarded ad closed without a reward does not let the next one
// pay twice. An interstitial leaves the flag as it was.
void MaxCallbackListener::OnAdDisplayedEvent(const std::string& adUnitId, const AdInfo& adInfo) {
    // A new rewarded display owes one reward, whatever happened to the last one.
    if (adInfo.format == AdFormat::Rewarded) _rewardOwed = true;
    // The service first: every listener of this display already sees its placement.
    if (const auto service = ServiceLocator::Lookup<IAdService>()) service->OnAdDisplayStarted(adUnitId);
    RaiseIfHeard(OnAdDisplayed, adUnitId, adInfo);
}

void MaxCallbackListener::OnRewardedAdClickedEvent(const std::string& adUnitId, const AdInfo& adInfo) {
    RaiseIfHeard(OnAdClicked, adUnitId, adInfo);
}

void MaxCallbackListener::OnRewardedAdRevenuePaidEvent(const std::string& adUnitId, const AdInfo& adInfo) {
    RaiseIfHeard(OnRewardedAdRevenuePaid, adUnitId, adInfo);
}

// Closing does not cancel the owed reward, so a reward callback that comes after the hidden one is
// still paid.
void MaxCallbackListener::OnAdHiddenEvent(const std::string& adUnitId, const AdInfo& adInfo) { RaiseIfHeard(OnAdHidden, adUnitId, adInfo); }

void MaxCallbackListener::OnAdFailedToDisplayEvent(const std::string& adUnitId, const AdErrorInfo& errorInfo, const AdInfo& adInfo) {
    // The service drops the waiting display and keeps its last placement. The owed reward is left
    // alone as well, since the refusal may come while another rewarded ad is on show.
    if (const auto service = ServiceLocator::Lookup<IAdService>()) service->OnAdDisplayRefused(adUnitId);
    RaiseIfHeard(OnAdFailedToDisplay, adUnitId, errorInfo, adInfo);
}

void MaxCallbackListener::OnRewardedAdReceviedRewardedEvent(const std::string& adUnitId, const AdReward& reward, const AdInfo& adInfo) {
    if (!_rewardOwed) {
        vz::Log::Warning("A second reward for one display of {} was ignored", adUnitId);
        return;
    }
    // Cleared before the giver runs, so a repeated callback finds nothing owed even if it arrives
    // during the grant. The debt is also spent when no giver is found below.
    _rewardOwed = false;
    // The reward belongs to the placement shown last, whatever ad unit the SDK names.
    const AdNetworkCollector* collector = AdNetworkCollector::Instance.Get();
    const auto service = ServiceLocator::Lookup<IAdService>();
    if (collector && service) {
        AdConfiguration* ad = FindAdByName(collector->GetAds(), service->GetLastPlayedAd());
        // The cast gives null both for a missing configuration and for an interstitial one, and
        // then nothing is granted.
        if (auto* rewarded = dynamic_cast<RewardedAdConfiguration*>(ad)) rewarded->GiveReward();
    }
    // Raised even when nothing was granted, so listeners can still load the next ad and report the
    // revenue.
    RaiseIfHeard(OnRewardedAdRewardReceived, adUnitId, reward, adInfo);
}
