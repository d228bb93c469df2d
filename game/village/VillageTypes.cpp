/*
 * Adds the village camera and screen controller components to the engine's type registry.
 */
#include "game/village/VillageTypes.h"

#include "engine/core/Register.h"
#include "game/village/BuildingScreenButtonControl.h"
#include "game/village/CameraMoveForBuildingScreen.h"

void RegisterVillageTypes() {
    auto& r = vz::TypeRegistry::Instance();
    r.Add<CameraMoveForBuildingScreen>();
    r.Add<BuildingScreenButtonControl>();
}
