#pragma once
// The village as the player sees it: it rebuilds the saved buildings when the scene opens
// (at their stored positions and angles, at full size at once), shows the preview of a
// building the player is looking at (BuildingGameEvents::ShowBuildingNew: the camera zooms
// onto it), and builds one when the buttons say so (BuildingBuildedNew): the building grows
// in under the village's parent and its entry is appended to house.txt at once.
//
// A saved index the catalogue has no entry for spawns nothing and stays in the file; two
// catalogue entries of one index both stand where it was saved, and previews and builds
// take the first.
#include "engine/core/DataRefs.h"
#include "engine/scene/Behaviour.h"
#include "game/village/BuildingDataNew.h"
#include "game/village/BuildingScreenDataManager.h"

#include <string_view>
#include <vector>

class AllBuildingsNew final : public vz::Behaviour {
    VZ_TYPE(AllBuildingsNew, vz::Behaviour)
public:
    static inline vz::Ref<AllBuildingsNew> Instance;
    static constexpr std::string_view ShowEffect = "ShowBuildingEffect";
    static constexpr std::string_view BuildEffect = "BuildBuildingEffect";
    static constexpr std::string_view CancelEffect = "CancelingBuildingEffect";

    static void Describe(vz::Schema<AllBuildingsNew>& s) {
        s.Field("_allBuildingsData", &AllBuildingsNew::_allBuildingsData)
            .Field("_dataManager", &AllBuildingsNew::_dataManager)
            .Field("_parentForBuildedBuildings", &AllBuildingsNew::_parentForBuildedBuildings);
    }

    const std::vector<vz::AssetRef<BuildingDataNew>>& AllBuildingsData() const { return _allBuildingsData; }
    // The saved buildings, spawned where they were built.
    void SpawnBuildingsWhichExist();
    void OnShowBuildingNew(int index, vz::Vec3 pos, vz::Vec3 rotation);
    void OnBuildingBuildedNew(int index, vz::Vec3 pos, vz::Vec3 rotation);
    void OnDestroyShownBuilding();

    // The preview on show, if any.
    vz::SceneObject* ShownBuilding() const { return _building.Get(); }
    const std::vector<int>& BuildingIndexesFromData() const { return _buildingIndexesFromData; }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnBeforeFirstFrame() override;

private:
    const BuildingDataNew* FirstEntry(int index) const;
    vz::SceneObject* SpawnEntry(const BuildingDataNew& entry, vz::Vec3 pos, vz::Vec3 rotation, vz::SceneObject* parent);
    static void Effect(std::string_view name, vz::Vec3 at);

    std::vector<vz::AssetRef<BuildingDataNew>> _allBuildingsData;
    vz::Ref<BuildingScreenDataManager> _dataManager;
    vz::ObjectRef _parentForBuildedBuildings;
    vz::ObjectRef _building;
    std::vector<int> _buildingIndexesFromData;
    std::vector<vz::Vec3> _positionsFromData;
    std::vector<vz::Vec3> _rotationFromData;
    vz::Connection _onShow;
    vz::Connection _onBuilt;
    vz::Connection _onDestroyShown;
};
