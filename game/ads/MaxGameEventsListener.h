#pragma once
// The game's answer to the ad callbacks (a persistent behaviour, one per run):
//
//   displayed        pause the room, when a room's control exists
//   hidden           AdFinished, resume, load the last shown placement again, and for an
//                    interstitial report its revenue
//   display failed   resume, and load that placement again after a pause
//   load failed      load it again after a pause
//   loaded           the pauses of that placement start again from the shortest
//   reward received  load that placement again, report the revenue
//
// The pause after a failure starts at 2 s and doubles up to 60 s, so a device that is
// offline or gets no fill is not asked to load without end; a load that succeeds starts
// the pauses again from 2 s. A load asked for by a button press goes at once, pause or not.
//
// The revenue event is "iaa_" + the placement shown last, with exactly "ad_info" (the
// SDK's ad record as JSON), "af_revenue" and "af_currency" ("USD"), no user properties.
#include "engine/scene/Behaviour.h"
#include "game/ads/MaxCallbackListener.h"

#include <map>
#include <string>

class AdConfiguration;

class MaxGameEventsListener final : public vz::Behaviour {
    VZ_TYPE(MaxGameEventsListener, vz::Behaviour)
public:
    static constexpr double kFirstRetrySeconds = 2.0;
    static constexpr double kLongestRetrySeconds = 60.0;

    static inline vz::Ref<MaxGameEventsListener> Instance;

    void OnAdDisplayedEvent(const std::string& placementID, const vz::sdk::AdInfo& adInfo);
    void OnAdHiddenEvent(const std::string& placementID, const vz::sdk::AdInfo& adInfo);
    void OnAdFailedToDisplayEvent(const std::string& placementID, const vz::sdk::AdErrorInfo& errorInfo, const vz::sdk::AdInfo& adInfo);
    void OnAdLoadFailedEvent(const std::string& placementID, const vz::sdk::AdErrorInfo& errorInfo);
    void OnAdLoadedEvent(const std::string& placementID, const vz::sdk::AdInfo& adInfo);
    void OnRewardedAdReceivedRewardEvent(const std::string& placementID, const vz::sdk::AdReward& reward, const vz::sdk::AdInfo& adInfo);

    // "iaa_" + the placement shown last, with the three parameters.
    static void SendRevenueEvent(const vz::sdk::AdInfo& adInfo, const std::string& revenueText);

    // The pause before the next retry of a placement (the game's id), and whether one waits.
    double NextRetrySeconds(const std::string& adUnitName) const;
    bool RetryWaiting(const std::string& adUnitName) const;

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    struct Retry {
        double nextSeconds = kFirstRetrySeconds;
        bool waiting = false;
    };
    static AdConfiguration* ConfigurationFor(const std::string& placementID);
    static void Resume();
    void RetryLater(const AdConfiguration& ad);
    void RetryNow(const std::string& adUnitName);

    std::map<std::string, Retry, std::less<>> _retries;   // by the game's placement id
    bool _duplicate = false;
    vz::Connection _onAdDisplayed;
    vz::Connection _onAdHidden;
    vz::Connection _onAdFailedToDisplay;
    vz::Connection _onAdLoadFailed;
    vz::Connection _onAdLoaded;
    vz::Connection _onRewardedAdRewardReceived;
};
