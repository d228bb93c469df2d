/*
 * Passes the reward on to the placement's giver, if one is set.
 */
#include "game/ads/RewardedAdConfiguration.h"

void RewardedAdConfiguration::GiveReward() {
    if (RewardGiver* giver = _rewardGiver.Get()) giver->GiveReward();
}
