#pragma once
// Marks where a scene's path starts; one per room scene.
#include "engine/scene/Behaviour.h"

class StartPath final : public vz::Behaviour {
    VZ_TYPE(StartPath, vz::Behaviour)
};
