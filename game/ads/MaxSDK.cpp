/*
 * Starts the mediation SDK and passes the game's ad calls on to it, with each placement's format
 * and ad unit id. Two things must both have happened before the first loads: the SDK has reported
 * its start and InitializeAds has handed over the list. They may come in either order, and
 * whichever is second leads to LoadAds. `_adsLoaded` lets only one of the possible paths there do
 * the work.
 */
#include "game/ads/MaxSDK.h"

#include "engine/scene/Runtime.h"
#include "platform/sdk/MediationSdk.h"

namespace {

using vz::sdk::AdFormat;
using vz::sdk::MediationSdk;

// Every type other than INTERSTITIAL counts as rewarded.
AdFormat FormatOf(const AdConfiguration& ad) { return ad.AdType() == AdType::INTERSTITIAL ? AdFormat::Interstitial : AdFormat::Rewarded; }

} // namespace

MaxSDK::~MaxSDK() { Unsubscribe(); }

void MaxSDK::Unsubscribe() {
    MediationSdk& sdk = MediationSdk::Instance();
    // A token of 0 means not subscribed, which makes a second call harmless.
    if (_startedToken) sdk.OnSdkInitializedEvent.Remove(_startedToken);
    if (_focusToken) sdk.OnAppFocusEvent.Remove(_focusToken);
    _startedToken = _focusToken = 0;
}

void MaxSDK::InititalizeAdNetwork() {
    MediationSdk& sdk = MediationSdk::Instance();
    // A repeated start first drops the old handlers, or each report would be handled twice.
    Unsubscribe();
    _listener = std::make_unique<MaxCallbackListener>();
    _maxSDKInitialized.store(false);
    // Subscribed before InitializeSdk, so a start reported during that call is not missed.
    _startedToken = sdk.OnSdkInitializedEvent.Add([this](const vz::sdk::SdkConfiguration& c) { OnMaxSDKInitialized(c); });
    // The ad covers the game as another app's window would: the game loses focus until it closes.
    _focusToken = sdk.OnAppFocusEvent.Add([](bool hasFocus) {
        if (vz::Runtime* runtime = vz::Runtime::CurrentOrNull()) runtime->SetFocus(hasFocus);
    });
    sdk.SetSdkKey(AppID());
    sdk.InitializeSdk();
}

void MaxSDK::OnMaxSDKInitialized(const vz::sdk::SdkConfiguration&) {
    _maxSDKInitialized.store(true);
    // If no list has been handed over yet, only the flag is set, and InitializeAds will load at
    // once when it comes.
    if (!_loadsWanted || _adsLoaded) return;
    if (_readinessWait) vz::BackgroundPoller::Stop(_readinessWait);
    LoadAds();
}

vz::Task<void> MaxSDK::WaitUntil(std::function<bool()> condition, int frequency) {
    // One wait at a time: a new one ends the one before it.
    if (_readinessWait) vz::BackgroundPoller::Stop(_readinessWait);
    _readinessWait = vz::BackgroundPoller::Start(frequency, std::move(condition));
    return _readinessWait.done;
}

bool MaxSDK::IsWaiting() const { return _readinessWait && vz::BackgroundPoller::IsRunning(_readinessWait); }

void MaxSDK::InitializeAds(const AdList& ads) {
    _adsToLoad = ads;
    _loadsWanted = true;
    // A new list is loaded in full, even after an earlier one was.
    _adsLoaded = false;
    if (_maxSDKInitialized.load()) {
        LoadAds();
        return;
    }
    // The worker reads only the atomic flag, never the asset: `this` outlives it (assets
    // go with the content, after the runtime has joined its workers).
    WaitUntil([this] { return _maxSDKInitialized.load(); }, kReadinessCheckMs).Then([this](const vz::Task<void>& wait) {
        if (wait.IsCompleted()) LoadAds();
    });
}

void MaxSDK::LoadAds() {
    // The start report and the end of the worker's wait can both lead here; the first one loads.
    if (_adsLoaded) return;
    _adsLoaded = true;
    for (const auto& ad : _adsToLoad)
        if (ad) RequestAd(*ad);
}

bool MaxSDK::IsAdAvailable(const AdConfiguration& ad) { return MediationSdk::Instance().IsAdReady(FormatOf(ad), ad.PlacementID()); }

void MaxSDK::ShowAd(const AdConfiguration& ad) { MediationSdk::Instance().ShowAd(FormatOf(ad), ad.PlacementID(), ad.AdUnitName()); }

void MaxSDK::SetUserID(const std::string& userID) { MediationSdk::Instance().SetUserId(userID); }

void MaxSDK::RequestAd(const AdConfiguration& ad) { MediationSdk::Instance().LoadAd(FormatOf(ad), ad.PlacementID()); }
