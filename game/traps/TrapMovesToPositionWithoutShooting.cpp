/*
 * Ties the marking to where the creature is: MarkWay gives CreatureWay the ground, and
 * ShowApproach then asks it for the phase from the collider, the fastest speed and the warning
 * time.
 */
#include "game/traps/TrapMovesToPositionWithoutShooting.h"

#include "engine/physics/Collider.h"
#include "platform/Log.h"

void TrapMovesToPositionWithoutShooting::TurnColliderOn() {
    if (vz::Collider* c = GetCollider()) c->SetEnabled(true);
    // The base switch sets the phase outright; here an enabled collider far from the marked ground
    // need not mean danger.
    ShowApproach();
}

void TrapMovesToPositionWithoutShooting::TurnColliderOff() {
    if (vz::Collider* c = GetCollider()) c->SetEnabled(false);
    ShowApproach();
}

void TrapMovesToPositionWithoutShooting::MarkWay(const std::vector<vz::Vec3>& way, bool closed) {
    CreatureWay::DrawWay(_wayLine.Get(), way, closed);
    _way.Mark(Zone());
}

void TrapMovesToPositionWithoutShooting::ShowApproach() {
    const vz::Collider* c = GetCollider();
    // The marking starts safe; it is told only of a change.
    if (const TrapPhase phase = _way.PhaseOf(c, c && c->Enabled(), FastestSpeed(), _warningTime); phase != Phase()) SetPhase(phase);
}

void TrapMovesToPositionWithoutShooting::StandStill() {
    vz::Log::Warning("{} {}: no enabled point to go to; it stays where it stands, harmless", Type().name, Object().PathName());
    if (vz::Collider* c = GetCollider()) c->SetEnabled(false);
    // Set directly, since once disabled the creature has no later frame to update its marking.
    SetPhase(TrapPhase::SAFE);
    SetEnabled(false);
    StopAllSequences();
}
