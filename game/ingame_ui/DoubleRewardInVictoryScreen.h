#pragma once
// The reward of a watched ad: the room's coins doubled, when the level-completed screen is still up.
#include "game/ads/RewardGiver.h"

class DoubleRewardInVictoryScreen final : public RewardGiver {
    VZ_TYPE(DoubleRewardInVictoryScreen, RewardGiver)
public:
    void GiveReward() override;
};
