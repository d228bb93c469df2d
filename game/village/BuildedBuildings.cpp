/*
 * From the moment it is enabled, passes two hub events to Switch, which sets its direct children's
 * colliders.
 */
#include "game/village/BuildedBuildings.h"

#include "engine/physics/Collider.h"
#include "game/village/BuildingGameEvents.h"

void BuildedBuildings::OnCreated() {
    if (!Instance) Instance = this;
}

void BuildedBuildings::OnEnabled() {
    _onTurnOff = BuildingGameEvents::TurnOffCollidersForBuildings.Connect<&BuildedBuildings::OnTurnOffColliders>(this);
    _onTurnOn = BuildingGameEvents::TurnOnCollidersForBuildings.Connect<&BuildedBuildings::OnTurnOnColliders>(this);
}

void BuildedBuildings::Switch(bool on) {
    // The children are read anew on each call, so a building added since the last switch is
    // covered.
    for (vz::SceneObject* child : Object().Children())
        if (vz::Collider* collider = child->GetComponent<vz::Collider>()) collider->SetEnabled(on);
}
