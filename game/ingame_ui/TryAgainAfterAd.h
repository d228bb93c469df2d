#pragma once
// The reward of a watched ad: the scene lost played again, when the defeat screen is still up (no placement carries it yet).
#include "game/ads/RewardGiver.h"

class TryAgainAfterAd final : public RewardGiver {
    VZ_TYPE(TryAgainAfterAd, RewardGiver)
public:
    void GiveReward() override;
};
