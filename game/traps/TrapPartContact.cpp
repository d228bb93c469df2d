/*
 * Passes a part's trigger contact on with its trap's damage, and drops it when the trap is
 * missing, inactive or disabled.
 */
#include "game/traps/TrapPartContact.h"

#include "game/traps/TrapController.h"

void TrapPartContact::Describe(vz::Schema<TrapPartContact>& s) { s.Field("_trap", &TrapPartContact::_trap); }

void TrapPartContact::OnTriggerEnter(vz::Collider& other) {
    TrapController* trap = _trap.Get();
    if (!trap || !trap->IsActiveAndEnabled()) return;
    TrapController::HurtPlayerOnContact(other, trap->Damage(), *trap);
}
