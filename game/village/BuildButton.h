#pragma once
// The build button of the spots' way of building: builds the building last previewed
// (AllBuildings keeps its id and spawn point).
#include "engine/scene/Behaviour.h"

class BuildButton final : public vz::Behaviour {
    VZ_TYPE(BuildButton, vz::Behaviour)
public:
    static void Describe(vz::Schema<BuildButton>& s) { s.Method("Build_OnClick", &BuildButton::Build_OnClick); }
    void Build_OnClick();
};
