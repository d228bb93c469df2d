#pragma once
// What a watched rewarded ad turns into in the game (a configuration asset, one class per
// use). A giver pays through a screen or hub that may have gone by the time the reward
// arrives (the scene changed, the screen was closed): it checks its target first and, when
// it is not there, warns and grants nothing.
#include "engine/content/Asset.h"

#include <string_view>

class RewardGiver : public vz::Asset {
    VZ_TYPE(RewardGiver, vz::Asset)
public:
    virtual void GiveReward() = 0;

protected:
    // "<Giver>: no <target> to take the reward; nothing was granted" (a warning).
    void WarnNoTarget(std::string_view target) const;
};
