#pragma once
// Marks an effect that the effect camera draws over the interface: while it is active the
// effect camera is on.
#include "engine/scene/Behaviour.h"

class Effect3D final : public vz::Behaviour {
    VZ_TYPE(Effect3D, vz::Behaviour)
protected:
    void OnEnabled() override;
    void OnDisabled() override;
};
