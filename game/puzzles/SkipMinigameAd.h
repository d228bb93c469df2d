#pragma once
// The reward of "skip_minigame": the open puzzle ends as if solved — the lock first, then
// the pipe screen, each only when it is there. With neither open (the room moved on before
// the ad closed) nothing is granted.
#include "game/ads/RewardGiver.h"

class SkipMinigameAd final : public RewardGiver {
    VZ_TYPE(SkipMinigameAd, RewardGiver)
public:
    void GiveReward() override;
};
