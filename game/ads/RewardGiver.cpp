/*
 * Writes the givers' shared warning, headed by the giver's type name.
 */
#include "game/ads/RewardGiver.h"

#include "platform/Log.h"

void RewardGiver::WarnNoTarget(std::string_view target) const {
    vz::Log::Warning("{}: no {} to take the reward; nothing was granted", Type().name, target);
}
