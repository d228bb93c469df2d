/*
 * Its click raises BuildingBuilded with true, index 0 and a null spawn point.
 */
#include "game/village/BuildButton.h"

#include "game/village/BuildingGameEvents.h"

void BuildButton::Build_OnClick() { BuildingGameEvents::OnBuildingBuilded(true, 0, nullptr); }
