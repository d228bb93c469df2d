#pragma once
// The reward of "build_building": the village builds the building whose watch-ad button
// was pressed (BuildingGameEvents::BuildingAdFinished). Without a village screen listening
// there is no building to build, and nothing is granted.
#include "game/ads/RewardGiver.h"

class BuildBuildingAd final : public RewardGiver {
    VZ_TYPE(BuildBuildingAd, RewardGiver)
public:
    void GiveReward() override;
};
