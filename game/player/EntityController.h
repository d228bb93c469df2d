#pragma once
// Anything that takes part in damage: the characters and the traps. A hit names its dealer
// by this type, so the heroine can tell a trap's hit (which slows her) from any other.
#include "engine/scene/Behaviour.h"

class EntityController : public vz::Behaviour {
    VZ_TYPE(EntityController, vz::Behaviour)
protected:
    EntityController() = default;
};
