#pragma once
// A button that announces which building it stands for (BuildingGameEvents::BuildOn).
#include "engine/scene/Behaviour.h"

class SecondaryButton final : public vz::Behaviour {
    VZ_TYPE(SecondaryButton, vz::Behaviour)
public:
    static void Describe(vz::Schema<SecondaryButton>& s) { s.Method("Build_OnClick", &SecondaryButton::Build_OnClick); }
    void Build_OnClick(int index);
};
