/*
 * Hurts on trigger contact and sets the marking along with each collider switch, even when there
 * is no collider to switch.
 */
#include "game/traps/TrapNonShooting.h"

#include "engine/physics/Collider.h"

void TrapNonShooting::OnTriggerEnter(vz::Collider& other) { HurtPlayerOnContact(other, Damage(), *this); }

void TrapNonShooting::TurnColliderOn() {
    if (vz::Collider* c = _collider.Get()) c->SetEnabled(true);
    SetPhase(TrapPhase::DANGEROUS);
}

void TrapNonShooting::TurnColliderOff() {
    if (vz::Collider* c = _collider.Get()) c->SetEnabled(false);
    SetPhase(TrapPhase::SAFE);
}
