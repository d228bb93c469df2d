/*
 * Shows and builds the catalogue building whose id matches the spot's. ShowBuilding spawns a copy
 * of its template at the spawn point, hands it to the catalogue as the last built object and asks
 * the camera to zoom there. Build doesn't need that copy: it reads the building index from the
 * template, announces the build and then removes the preview.
 */
#include "game/village/ObjectToBuild.h"

#include "engine/scene/Objects.h"
#include "engine/scene/WarnOnce.h"
#include "game/core/InGameEvents.h"
#include "game/core/NeededInstance.h"
#include "game/village/Building.h"
#include "game/village/BuildingGameEvents.h"
#include "game/village/BuildingScreenButtonControl.h"
#include "game/village/BuildingToBeBuild.h"
#include "game/village/Buildings.h"

void ObjectToBuild::OnEnabled() {
    _onDestroyShown = InGameEvents::DestroyShownBuilding.Connect<&ObjectToBuild::OnDestroyShownBuilding>(this);
}

void ObjectToBuild::OnDestroyShownBuilding() {
    // With the flag set the copy counts as standing, so the reference to it is kept as well.
    if (_buildingExist) return;
    if (vz::SceneObject* shown = _building.Get()) vz::Objects::Destroy(shown);
    _building = {};
}

void ObjectToBuild::ShowOtherBuilding(int) {}

void ObjectToBuild::ShowBuilding() {
    Buildings* catalogue = NeededInstance<Buildings>(*this);
    vz::SceneObject* spawn = SpawnPositionForBuilding.Get();
    if (!catalogue) return;
    if (!spawn) {
        vz::WarnOncePerScene(*this, "spawn point", "ObjectToBuild {}: no spawn point; nothing is shown", Name());
        return;
    }
    for (const auto& building : catalogue->BuildingsData()) {
        if (!building || building->ID() != ID || !building->BuildingTemplate()) continue;
        vz::SceneObject* copy = vz::Objects::Spawn(building->BuildingTemplate(), spawn->Position(), spawn->Rotation());
        _building = copy;
        catalogue->LastBuiltObject = copy;
    }
    // Without a matching entry and with no earlier copy held, no zoom is asked for.
    if (vz::SceneObject* shown = _building.Get()) InGameEvents::OnZoomInCamera(shown->Position());
}

void ObjectToBuild::Build() {
    Buildings* catalogue = NeededInstance<Buildings>(*this);
    if (!catalogue) return;
    const BuildingToBeBuild* built = nullptr;
    for (const auto& building : catalogue->BuildingsData()) {
        if (!building || building->ID() != ID || !building->BuildingTemplate()) continue;
        // The component is looked up on the template's root; an entry that lacks it is passed over
        // and the search goes on to the next one with the same id.
        if (const vz::SceneObject* root = building->BuildingTemplate().root.Get())
            if ((built = root->GetComponent<BuildingToBeBuild>())) break;
    }
    // When the search comes up empty nothing is announced and the preview stays.
    if (!built) {
        vz::WarnOncePerScene(*this, "no building", "ObjectToBuild {}: no building {} with a grow-in to build; nothing is built", Name(), ID);
        return;
    }
    BuildingGameEvents::OnBuildingBuilded(false, built->BuildingIndexToBuilt(), SpawnPositionForBuilding.Get());
    if (BuildingScreenButtonControl* screen = NeededInstance<BuildingScreenButtonControl>(*this)) screen->SetBuildingBuilded(true);
    if (!_buildingExist) {
        if (vz::SceneObject* shown = _building.Get()) vz::Objects::Destroy(shown);
        _building = {};
    }
}
