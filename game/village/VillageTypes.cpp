/*
 * Hands the village's classes to the engine's type registry in one call. It covers both ways of
 * building side by side, the strip of slots and the older-style spots, along with the data, camera
 * and milestone classes they work with. The groups below are for the reader; a class belongs here
 * once, with its header included above.
 */
#include "game/village/VillageTypes.h"

#include "engine/core/Register.h"
#include "game/village/AllBuildings.h"
#include "game/village/AllBuildingsNew.h"
#include "game/village/BuildButton.h"
#include "game/village/BuildedBuildings.h"
#include "game/village/Building.h"
#include "game/village/BuildingDataNew.h"
#include "game/village/BuildingLoader.h"
#include "game/village/BuildingScreenButton.h"
#include "game/village/BuildingScreenButtonControl.h"
#include "game/village/BuildingScreenControlNew.h"
#include "game/village/BuildingScreenDataManager.h"
#include "game/village/BuildingThatMustbeBuild.h"
#include "game/village/BuildingToBeBuild.h"
#include "game/village/Buildings.h"
#include "game/village/BuildingsMustBeBuild.h"
#include "game/village/ButtonForBuildingThatMustBeBuild.h"
#include "game/village/ButtonGroupControlNew.h"
#include "game/village/ButtonGroupForBuildings.h"
#include "game/village/CameraMoveForBuildingScreen.h"
#include "game/village/ObjectToBuild.h"
#include "game/village/SecondaryButton.h"
#include "game/village/SecondaryButtonGroup.h"
#include "game/village/SectorButtonNew.h"
#include "game/village/SectorButtons.h"
#include "game/village/SectorsControl.h"

void RegisterVillageTypes() {
    // Held by reference so that the Add calls reach the shared registry; a plain auto would ask
    // for a copy.
    auto& r = vz::TypeRegistry::Instance();
    // The record and the village as built.
    r.Add<BuildingDataNew>();
    r.Add<BuildingScreenDataManager>();
    r.Add<AllBuildingsNew>();
    r.Add<BuildingToBeBuild>();
    r.Add<BuildedBuildings>();
    r.Add<Buildings>();
    r.Add<Building>();
    r.Add<BuildingLoader>();
    // The screen, its strip of slots and its controllers.
    r.Add<SectorButtonNew>();
    r.Add<ButtonGroupControlNew>();
    // No include above carries this class's name; it comes in through one of the others, so check
    // for that before removing a header.
    r.Add<BuildingScreenControlBase>();
    r.Add<BuildingScreenButtonControl>();
    r.Add<BuildingScreenControlNew>();
    // The milestone visits.
    r.Add<SecondaryButtonGroup>();
    r.Add<ButtonForBuildingThatMustBeBuild>();
    r.Add<SecondaryButton>();
    r.Add<BuildingsMustBeBuild>();
    r.Add<BuildingThatMustbeBuild>();
    // The camera.
    r.Add<CameraMoveForBuildingScreen>();
    // The spots' way of building and the sector unlocking.
    r.Add<ObjectToBuild>();
    // HouseToBuild and PoolToBuild likewise have no include named after them.
    r.Add<HouseToBuild>();
    r.Add<PoolToBuild>();
    r.Add<BuildingScreenButton>();
    r.Add<AllBuildings>();
    r.Add<BuildButton>();
    // Despite the similar name, SectorButtons unlocks a whole sector, while SectorButtonNew above
    // is a single building slot.
    r.Add<SectorButtons>();
    r.Add<SectorsControl>();
    r.Add<ButtonGroupForBuildings>();
}
