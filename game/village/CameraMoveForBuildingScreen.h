#pragma once
// The village camera's drag over the ground. Only its bounds are here so far (the zoom
// keeps inside them); the drag itself comes with the village.
#include "engine/scene/Behaviour.h"

class CameraMoveForBuildingScreen final : public vz::Behaviour {
    VZ_TYPE(CameraMoveForBuildingScreen, vz::Behaviour)
public:
    static void Describe(vz::Schema<CameraMoveForBuildingScreen>& s) {
        s.Field("_maxWidthClamp", &CameraMoveForBuildingScreen::_maxWidthClamp)
            .Field("_minWidthClamp", &CameraMoveForBuildingScreen::_minWidthClamp)
            .Field("_maxHeightClamp", &CameraMoveForBuildingScreen::_maxHeightClamp)
            .Field("_minHeightClamp", &CameraMoveForBuildingScreen::_minHeightClamp);
    }
    float MaxWidth() const { return _maxWidthClamp; }
    float MinWidth() const { return _minWidthClamp; }
    float MaxHeight() const { return _maxHeightClamp; }
    float MinHeight() const { return _minHeightClamp; }

private:
    float _maxWidthClamp = 10.f;
    float _minWidthClamp = -10.f;
    float _maxHeightClamp = 10.f;
    float _minHeightClamp = -10.f;
};
