#pragma once
// A placement for a rewarded ad; its reward giver (possibly none) turns the watched ad into
// the game's effect.
#include "game/ads/AdConfiguration.h"
#include "game/ads/RewardGiver.h"

class RewardedAdConfiguration final : public AdConfiguration {
    VZ_TYPE(RewardedAdConfiguration, AdConfiguration)
public:
    static void Describe(vz::Schema<RewardedAdConfiguration>& s) { s.Field("_rewardGiver", &RewardedAdConfiguration::_rewardGiver); }

    ::AdType AdType() const override { return ::AdType::REWARDED; }
    // The giver's reward; nothing without a giver.
    void GiveReward();
    RewardGiver* GetRewardGiver() const { return _rewardGiver.Get(); }

private:
    vz::AssetRef<RewardGiver> _rewardGiver;
};
