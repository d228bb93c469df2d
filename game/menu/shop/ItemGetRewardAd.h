#pragma once
// The reward of "item_get": the shop's ad coins (`ItemScreen._rewardForAd`), raised as
// `InGameEvents::ItemAdFinished` for the menu's coin counter to pay. Without a shop there is
// no reward to give, and nothing is granted.
#include "game/ads/RewardGiver.h"

class ItemGetRewardAd final : public RewardGiver {
    VZ_TYPE(ItemGetRewardAd, RewardGiver)
public:
    void GiveReward() override;
};
