#pragma once
// The reward of a watched ad: the skip of the scene lost, when the defeat screen is still up.
#include "game/ads/RewardGiver.h"

class SkipRoomAd final : public RewardGiver {
    VZ_TYPE(SkipRoomAd, RewardGiver)
public:
    void GiveReward() override;
};
