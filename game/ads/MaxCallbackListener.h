#pragma once
// Hears the mediation SDK's callbacks for both ad formats and raises each again as a
// static event for the game (MaxGameEventsListener). A reward is granted here, through
// the giver of the placement the ad service showed last, before the reward event is raised;
// a display's start or refusal is told to the ad service before its event is raised.
//
// At most one reward is granted per display: the SDK's displayed callback of a rewarded ad
// owes one reward, the first reward callback pays it, and a repeated one is warned about
// and ignored (it would pay twice, and report the revenue twice).
#include "engine/core/Event.h"
#include "game/ads/AdTrace.h"
#include "platform/sdk/AdRecords.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class MaxCallbackListener {
public:
    using AdInfo = vz::sdk::AdInfo;
    using AdErrorInfo = vz::sdk::AdErrorInfo;
    using AdReward = vz::sdk::AdReward;

    // Each with the SDK's ad unit id first.
    static inline vz::Event<const std::string&, const AdInfo&> OnAdLoaded{"MaxCallbackListener", "OnAdLoaded"};
    static inline vz::Event<const std::string&, const AdErrorInfo&> OnAdLoadFailed{"MaxCallbackListener", "OnAdLoadFailed"};
    static inline vz::Event<const std::string&, const AdInfo&> OnAdDisplayed{"MaxCallbackListener", "OnAdDisplayed"};
    static inline vz::Event<const std::string&, const AdInfo&> OnAdClicked{"MaxCallbackListener", "OnAdClicked"};
    static inline vz::Event<const std::string&, const AdInfo&> OnRewardedAdRevenuePaid{"MaxCallbackListener", "OnRewardedAdRevenuePaid"};
    static inline vz::Event<const std::string&, const AdInfo&> OnAdHidden{"MaxCallbackListener", "OnAdHidden"};
    static inline vz::Event<const std::string&, const AdErrorInfo&, const AdInfo&> OnAdFailedToDisplay{"MaxCallbackListener",
                                                                                                       "OnAdFailedToDisplay"};
    static inline vz::Event<const std::string&, const AdReward&, const AdInfo&> OnRewardedAdRewardReceived{"MaxCallbackListener",
                                                                                                          "OnRewardedAdRewardReceived"};

    // Subscribes to the SDK's callbacks; the destructor unsubscribes.
    MaxCallbackListener();
    ~MaxCallbackListener();
    MaxCallbackListener(const MaxCallbackListener&) = delete;
    MaxCallbackListener& operator=(const MaxCallbackListener&) = delete;

    void OnAdLoadedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnAdLoadFailedEvent(const std::string& adUnitId, const AdErrorInfo& errorInfo);
    void OnAdDisplayedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnRewardedAdClickedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnRewardedAdRevenuePaidEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnAdHiddenEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnAdFailedToDisplayEvent(const std::string& adUnitId, const AdErrorInfo& errorInfo, const AdInfo& adInfo);
    void OnRewardedAdReceviedRewardedEvent(const std::string& adUnitId, const AdReward& reward, const AdInfo& adInfo);

    // Whether the rewarded ad on show has not been rewarded yet.
    bool RewardOwed() const { return _rewardOwed; }

private:
    std::vector<std::function<void()>> _unsubscribe;
    bool _rewardOwed = false;
};
