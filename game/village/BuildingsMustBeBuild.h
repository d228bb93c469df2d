#pragma once
// Another way to set up the choice buttons of a milestone visit, from offers of templates
// (BuildingThatMustbeBuild): 0.1 s after the village opens, button i offers template i of
// the first offer at the first spawn point, with its picture, and the camera zooms there.
// It always offers the first and counts nothing on.
#include "engine/core/DataRefs.h"
#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Sequence.h"
#include "game/village/BuildingThatMustbeBuild.h"
#include "game/village/ButtonForBuildingThatMustBeBuild.h"

#include <vector>

class BuildingsMustBeBuild final : public vz::Behaviour {
    VZ_TYPE(BuildingsMustBeBuild, vz::Behaviour)
public:
    static void Describe(vz::Schema<BuildingsMustBeBuild>& s) {
        s.Field("_buildingsToBuild", &BuildingsMustBeBuild::_buildingsToBuild)
            .Field("_spawnPositions", &BuildingsMustBeBuild::_spawnPositions)
            .Field("_buttons", &BuildingsMustBeBuild::_buttons);
    }

protected:
    void OnBeforeFirstFrame() override;

private:
    vz::Sequence SetUp();

    std::vector<vz::AssetRef<BuildingThatMustbeBuild>> _buildingsToBuild;
    std::vector<vz::ObjectRef> _spawnPositions;
    std::vector<vz::Ref<ButtonForBuildingThatMustBeBuild>> _buttons;
    int _indexForWhichBuildingToBuild = 0;
};
