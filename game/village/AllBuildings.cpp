/*
 * Swaps previews and finished buildings in answer to two events. Showing a building replaces the
 * preview and remembers its id and spawn point; building removes the preview and spawns either
 * that remembered pair or the pair sent with the event. Both go through SpawnAll, which picks
 * templates by the id on their BuildingToBeBuild.
 */
#include "game/village/AllBuildings.h"

#include "engine/scene/Objects.h"
#include "engine/scene/WarnOnce.h"
#include "game/village/BuildingGameEvents.h"
#include "game/village/BuildingToBeBuild.h"

void AllBuildings::OnEnabled() {
    _onShow = BuildingGameEvents::BuildingToShow.Connect<&AllBuildings::OnBuildingToShow>(this);
    _onBuilt = BuildingGameEvents::BuildingBuilded.Connect<&AllBuildings::OnBuildingBuilded>(this);
}

void AllBuildings::DestroyShown() {
    if (vz::SceneObject* shown = BuildingToShow.Get()) vz::Objects::Destroy(shown);
    BuildingToShow = {};
}

vz::SceneObject* AllBuildings::SpawnAll(int index, const vz::SceneObject* spawnPoint, vz::SceneObject* parent) {
    if (!spawnPoint) {
        vz::WarnOncePerScene(*this, "spawn point", "AllBuildings {}: building {} has no spawn point; nothing is spawned", Name(), index);
        return nullptr;
    }
    vz::SceneObject* last = nullptr;
    for (const vz::TemplateRef& t : _allBuildings) {
        const vz::SceneObject* root = t.root.Get();
        const BuildingToBeBuild* grow = root ? root->GetComponent<BuildingToBeBuild>() : nullptr;
        // The id is read from the template itself, before anything is spawned; a template without
        // the component is passed over.
        if (!grow || grow->BuildingIndexToBuilt() != index) continue;
        if (vz::SceneObject* copy = vz::Objects::Spawn(t, spawnPoint->Position(), spawnPoint->Rotation())) {
            if (parent) copy->SetParent(parent, true);
            last = copy;
        }
    }
    return last;
}

void AllBuildings::OnBuildingToShow(int index, vz::SceneObject* spawnPoint) {
    DestroyShown();
    BuildingToShow = SpawnAll(index, spawnPoint, nullptr);
    IndexForBuilding = index;
    Spawnpos = spawnPoint;
}

void AllBuildings::OnBuildingBuilded(bool buildingThatMustBeBuilded, int index, vz::SceneObject* spawnPos) {
    DestroyShown();
    // DestroyShown clears only the preview, so the remembered id and spawn point still hold here.
    // If that spawn point is null, SpawnAll warns and spawns nothing.
    if (buildingThatMustBeBuilded) SpawnAll(IndexForBuilding, Spawnpos.Get(), _parentForBuildedBuildings.Get());
    else SpawnAll(index, spawnPos, _parentForBuildedBuildings.Get());
}
