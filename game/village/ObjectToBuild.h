#pragma once
// A building spot of the village's simpler way to build: it knows a building id of the
// Buildings catalogue, shows that building as a preview at its spawn point (the camera
// zooms onto it) and builds it through BuildingGameEvents::BuildingBuilded, which
// AllBuildings answers. Nothing of it is saved and no ad is asked. With `_buildingExist`
// the building it spawned stays when previews are removed.
#include "engine/scene/Behaviour.h"

class ObjectToBuild : public vz::Behaviour {
    VZ_TYPE(ObjectToBuild, vz::Behaviour)
public:
    static void Describe(vz::Schema<ObjectToBuild>& s) {
        s.Field("SpawnPositionForBuilding", &ObjectToBuild::SpawnPositionForBuilding)
            .Field("ID", &ObjectToBuild::ID)
            .Field("_buildedObject", &ObjectToBuild::_buildedObject)
            .Field("_buildingExist", &ObjectToBuild::_buildingExist)
            .Method("ShowBuilding", &ObjectToBuild::ShowBuilding)
            .Method("ShowOtherBuilding", &ObjectToBuild::ShowOtherBuilding)
            .Method("Build", &ObjectToBuild::Build);
    }

    virtual void ShowBuilding();
    virtual void ShowOtherBuilding(int index);
    void Build();

    vz::SceneObject* ShownBuilding() const { return _building.Get(); }

    vz::ObjectRef SpawnPositionForBuilding;
    int ID = 0;

protected:
    void OnEnabled() override;
    void OnDisabled() override {}

private:
    void OnDestroyShownBuilding();

    vz::ObjectRef _building;
    vz::ObjectRef _buildedObject;
    bool _buildingExist = false;
    vz::Connection _onDestroyShown;
};

// Spots of two kinds the scenes tell apart; they build the same way.
class HouseToBuild final : public ObjectToBuild {
    VZ_TYPE(HouseToBuild, ObjectToBuild)
};

class PoolToBuild final : public ObjectToBuild {
    VZ_TYPE(PoolToBuild, ObjectToBuild)
};
