#pragma once
// The reward of "spining_wheel": the wheel's paid spin starts. Without a wheel in the scene
// there is no spin to give, and nothing is granted.
#include "game/ads/RewardGiver.h"

class SpinningWheelAd final : public RewardGiver {
    VZ_TYPE(SpinningWheelAd, RewardGiver)
public:
    void GiveReward() override;
};
