#pragma once
// The catalogue of the village's spots (Building assets by id), the spots standing in the
// village now, and the preview a spot last showed.
#include "engine/core/DataRefs.h"
#include "engine/scene/Behaviour.h"
#include "game/village/Building.h"
#include "game/village/ObjectToBuild.h"

#include <vector>

class Buildings final : public vz::Behaviour {
    VZ_TYPE(Buildings, vz::Behaviour)
public:
    static inline vz::Ref<Buildings> Instance;

    static void Describe(vz::Schema<Buildings>& s) {
        s.Field("_buildingsData", &Buildings::_buildingsData).Field("ObjectsToBuild", &Buildings::ObjectsToBuild).Method("PutObjectsToList", &Buildings::PutObjectsToList);
    }

    const std::vector<vz::AssetRef<Building>>& BuildingsData() const { return _buildingsData; }
    // Every active spot on this object and below it.
    void PutObjectsToList();

    std::vector<vz::Ref<ObjectToBuild>> ObjectsToBuild;
    vz::ObjectRef LastBuiltObject;

protected:
    void OnCreated() override;

private:
    std::vector<vz::AssetRef<Building>> _buildingsData;
};
