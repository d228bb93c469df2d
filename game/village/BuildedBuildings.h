#pragma once
// The parent of the village's built buildings. While a finger is on the village the camera
// switches their colliders off (BuildingGameEvents::TurnOffCollidersForBuildings), so the
// ground behind a building is found under the finger, and on again when it lifts.
#include "engine/scene/Behaviour.h"

class BuildedBuildings final : public vz::Behaviour {
    VZ_TYPE(BuildedBuildings, vz::Behaviour)
public:
    static inline vz::Ref<BuildedBuildings> Instance;

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    void OnTurnOffColliders() { Switch(false); }
    void OnTurnOnColliders() { Switch(true); }
    // The collider of each direct child that has one.
    void Switch(bool on);

    vz::Connection _onTurnOff;
    vz::Connection _onTurnOn;
};
