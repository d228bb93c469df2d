#pragma once
// The listener object of the second ad network the game once carried: it only keeps its
// object alive across scene loads.
#include "engine/scene/Behaviour.h"

class FyberGameEventsListener final : public vz::Behaviour {
    VZ_TYPE(FyberGameEventsListener, vz::Behaviour)
protected:
    void OnCreated() override;
};
