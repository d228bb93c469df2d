#pragma once
// In the first scene: finishes the services' start-up, then loads the next scene in build
// order. A start-up that fails is logged and the game still goes on.
#include "engine/scene/Behaviour.h"

class Bootstrap final : public vz::Behaviour {
    VZ_TYPE(Bootstrap, vz::Behaviour)
public:
    void InitServices();

protected:
    void OnBeforeFirstFrame() override;
};
