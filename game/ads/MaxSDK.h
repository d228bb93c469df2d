#pragma once
// The ad network adapter on the mediation SDK: interstitial and rewarded ads by the SDK's
// ad unit id. It hands the SDK its key (never logged), starts it, and loads every
// placement in list order once the SDK has said it started — never before.
//
// The wait for the start is the background worker's: `_maxSDKInitialized` (atomic: the
// main thread sets it, the worker reads it) is checked at once and then every 500 ms. The
// worker ends when it sees the flag or when the game shuts down. The start report also
// ends the wait at once on the main thread: the worker would see the flag only at its next
// check, up to 500 ms of wall time later — in a headless run that is hundreds of simulated
// seconds, and a frame that would change from run to run.
//
// A full-screen ad takes the app's focus while it is up, as on a phone, so the focus
// hooks (FocusGameChecker) run as they would there.
#include "engine/async/BackgroundPoller.h"
#include "engine/async/Task.h"
#include "game/ads/AdNetwork.h"
#include "game/ads/MaxCallbackListener.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

namespace vz::sdk {
struct SdkConfiguration;
}

class MaxSDK final : public AdNetwork {
    VZ_TYPE(MaxSDK, AdNetwork)
public:
    static constexpr int kReadinessCheckMs = 500;

    ~MaxSDK() override;

    void InititalizeAdNetwork() override;
    void InitializeAds(const AdList& ads) override;
    bool IsAdAvailable(const AdConfiguration& ad) override;
    void ShowAd(const AdConfiguration& ad) override;
    void SetUserID(const std::string& userID) override;
    void RequestAd(const AdConfiguration& ad) override;

    void OnMaxSDKInitialized(const vz::sdk::SdkConfiguration& configuration);
    // Ends once `condition` answers true: checked on the background worker at once, then
    // every `frequency` ms. Canceled when the wait is ended early or the game shuts down.
    vz::Task<void> WaitUntil(std::function<bool()> condition, int frequency);

    bool IsInitialized() const { return _maxSDKInitialized.load(); }
    // Whether the readiness worker is still checking.
    bool IsWaiting() const;
    MaxCallbackListener* Listener() const { return _listener.get(); }

private:
    void LoadAds();
    void Unsubscribe();

    std::atomic<bool> _maxSDKInitialized{false};
    std::unique_ptr<MaxCallbackListener> _listener;
    AdList _adsToLoad;
    bool _loadsWanted = false;
    bool _adsLoaded = false;
    vz::BackgroundPoller::Handle _readinessWait;
    std::uint64_t _startedToken = 0;
    std::uint64_t _focusToken = 0;
};
