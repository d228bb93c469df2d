#pragma once
// The village screen's controller. Only the flag the camera zoom clears is here so far; the
// screen comes with the village.
#include "engine/scene/Behaviour.h"

class BuildingScreenButtonControl final : public vz::Behaviour {
    VZ_TYPE(BuildingScreenButtonControl, vz::Behaviour)
public:
    static inline vz::Ref<BuildingScreenButtonControl> Instance;
    bool BuildingBuilded() const { return _buildingBuilded; }
    void SetBuildingBuilded(bool v) { _buildingBuilded = v; }

protected:
    void OnCreated() override {
        if (!Instance) Instance = this;
    }

private:
    bool _buildingBuilded = false;
};
