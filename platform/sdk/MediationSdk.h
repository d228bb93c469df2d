#pragma once
// The ad-mediation SDK's stand-in. From the game's side it behaves like a real mediation
// SDK: it takes a key, starts (and reports it after a while), loads interstitial and
// rewarded ads by ad unit id, answers whether one is ready, and shows one full screen:
// displayed, then (rewarded) the reward, the revenue, and hidden once it has been watched.
// A shown ad takes the app's focus and gives it back when it is hidden, as on a phone.
//
// Every answer comes later on the main thread: immediate ones through the SdkDispatcher,
// timed ones (start, load, watch) through the SdkTimer the game installs. Whether a load
// fills is the fill policy's choice (MediationSettings); an offline device never fills.
// Every call and answer is written to the transcript (kind "ad"); the key never is, and it
// is never logged.
//
// The full-screen ad on show can be read (ShowingAd: which one, seconds left) and closed or
// clicked, for a window that draws it as an overlay; headless it ends by itself.
#include "platform/sdk/SdkHistory.h"
#include "platform/sdk/AdRecords.h"
#include "platform/sdk/MediationSettings.h"
#include "platform/sdk/SdkCallbacks.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vz::sdk {

class MediationSdk {
public:
    static constexpr std::string_view Name = "mediation";

    // The callbacks of one ad format. Interstitials raise every one but the reward.
    struct FormatCallbacks {
        SdkCallbacks<const std::string&, const AdInfo&> OnAdLoadedEvent;
        SdkCallbacks<const std::string&, const AdErrorInfo&> OnAdLoadFailedEvent;
        SdkCallbacks<const std::string&, const AdInfo&> OnAdDisplayedEvent;
        SdkCallbacks<const std::string&, const AdInfo&> OnAdClickedEvent;
        SdkCallbacks<const std::string&, const AdInfo&> OnAdRevenuePaidEvent;
        SdkCallbacks<const std::string&, const AdInfo&> OnAdHiddenEvent;
        SdkCallbacks<const std::string&, const AdErrorInfo&, const AdInfo&> OnAdDisplayFailedEvent;
        SdkCallbacks<const std::string&, const AdReward&, const AdInfo&> OnAdReceivedRewardEvent;
    };

    // The full-screen ad on show, for an overlay: its countdown and whether it has been
    // watched to the end (a rewarded ad closed before that pays no reward).
    struct FullscreenAd {
        AdFormat format = AdFormat::Interstitial;
        std::string adUnitId;
        std::string placement;
        std::string networkName;
        double secondsLeft = 0.0;
        bool watched = false;
    };

    struct LoadRequest {
        AdFormat format;
        std::string adUnitId;
        double time;   // SdkTimer::Now() when asked
    };

    static MediationSdk& Instance();

    // ---- how the stand-in behaves
    const MediationSettings& Settings() const { return _settings; }
    // Also restarts the stand-in's own draws from the settings' seed.
    void SetSettings(MediationSettings settings);
    // Applies the resource "mediation_sdk" when there is one.
    void Configure();
    // The developer switch of the "simulated" fill policy (on at start).
    void SetDeveloperFill(bool on) { _developerFill = on; }
    bool DeveloperFill() const { return _developerFill; }
    // Whether a load finishing now would fill (the policy's answer, before any draw).
    bool FillsNow() const;

    // ---- the SDK
    void SetSdkKey(std::string key);
    bool HasSdkKey() const { return !_sdkKey.empty(); }
    void SetUserId(std::string id);
    const std::string& UserId() const { return _userId; }
    // Reports through OnSdkInitializedEvent after the start delay; a second call does nothing.
    void InitializeSdk();
    bool IsInitialized() const { return _initialized; }
    void LoadAd(AdFormat format, const std::string& adUnitId);
    bool IsAdReady(AdFormat format, const std::string& adUnitId) const;
    void ShowAd(AdFormat format, const std::string& adUnitId, const std::string& placement);

    // ---- callbacks
    SdkCallbacks<const SdkConfiguration&> OnSdkInitializedEvent;
    // A full-screen ad takes the app's focus (false) as it is displayed and gives it back
    // (true) just before it is reported hidden.
    SdkCallbacks<bool> OnAppFocusEvent;
    FormatCallbacks Interstitial;
    FormatCallbacks Rewarded;
    FormatCallbacks& Callbacks(AdFormat format) { return format == AdFormat::Rewarded ? Rewarded : Interstitial; }

    // ---- the full-screen ad on show
    std::optional<FullscreenAd> ShowingAd() const;
    // Closes it (answered hidden at the next frame); false when no ad is on show.
    bool Close();
    // The player taps the ad (answered clicked at the next frame); false when none is on show.
    bool Click();

    // ---- what happened (tests)
    const std::vector<LoadRequest>& LoadRequests() const { return _loads.Entries(); }
    int ShowRequests() const { return _shows; }
    // Every stand-in state back to the first (settings, loads, the ad on show); answers
    // still on their way are dropped. Subscriptions stay: they belong to the subscribers.
    void Reset();

private:
    enum class UnitState { Empty, Loading, Ready };
    struct Unit {
        UnitState state = UnitState::Empty;
        std::uint64_t serial = 0;
        AdInfo ad;
    };
    struct Showing {
        AdInfo ad;
        double endsAt = 0.0;
        std::uint64_t serial = 0;
        bool watched = false;
        bool revenuePaid = false;
        bool closing = false;
    };
    using Key = std::pair<AdFormat, std::string>;

    // Runs `work` on the main thread at the next frame (now) or after `seconds`, unless the
    // stand-in has been reset in between.
    void Later(double seconds, std::function<void()> work);
    void FinishLoad(const Key& key, std::uint64_t serial);
    void FailDisplay(AdFormat format, const std::string& adUnitId, const std::string& placement, int code, std::string message);
    void EndWatch(std::uint64_t serial);
    void PayRevenue();
    void Hide(std::uint64_t serial);
    bool DrawFill();
    double Draw01();

    MediationSettings _settings;
    bool _developerFill = true;
    std::mt19937_64 _rng{1};
    std::string _sdkKey;
    std::string _userId;
    bool _starting = false;
    bool _initialized = false;
    std::map<Key, Unit> _units;
    std::optional<Showing> _showing;
    std::uint64_t _nextSerial = 1;
    std::uint64_t _epoch = 1;
    SdkHistory<LoadRequest> _loads;
    int _shows = 0;
    bool _warnedNoTimer = false;
};

} // namespace vz::sdk
