#pragma once
// What the spots' way of building spawns: a preview for BuildingGameEvents::BuildingToShow,
// and the building for BuildingBuilded — every template whose grow-in carries the id, at
// the spawn point, under the village's parent (for a build from the build button, the id
// and spawn point of the last preview).
#include "engine/core/DataRefs.h"
#include "engine/scene/Behaviour.h"

#include <vector>

class AllBuildings final : public vz::Behaviour {
    VZ_TYPE(AllBuildings, vz::Behaviour)
public:
    static void Describe(vz::Schema<AllBuildings>& s) {
        s.Field("_allBuildings", &AllBuildings::_allBuildings).Field("_parentForBuildedBuildings", &AllBuildings::_parentForBuildedBuildings);
    }

    vz::ObjectRef BuildingToShow;
    int IndexForBuilding = 0;
    vz::ObjectRef Spawnpos;

protected:
    void OnEnabled() override;

private:
    void OnBuildingToShow(int index, vz::SceneObject* spawnPoint);
    void OnBuildingBuilded(bool buildingThatMustBeBuilded, int index, vz::SceneObject* spawnPos);
    void DestroyShown();
    // Spawns every template of id `index` at `spawnPoint`; the last copy.
    vz::SceneObject* SpawnAll(int index, const vz::SceneObject* spawnPoint, vz::SceneObject* parent);

    std::vector<vz::TemplateRef> _allBuildings;
    vz::ObjectRef _parentForBuildedBuildings;
    vz::Connection _onShow;
    vz::Connection _onBuilt;
};
