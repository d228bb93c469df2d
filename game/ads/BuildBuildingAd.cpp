/*
 * Checks for listeners before raising the event; with none, it only warns.
 */
#include "game/ads/BuildBuildingAd.h"

#include "game/village/BuildingGameEvents.h"

void BuildBuildingAd::GiveReward() {
    if (BuildingGameEvents::BuildingAdFinished.Count() == 0) return WarnNoTarget("village building screen");
    BuildingGameEvents::OnBuildingAdFinished();
}
