/*
 * Switches the burrower between an underground and a surface state at each arrival of the
 * inherited walk. WalkToPoint reads MoveSpeed, so each switch overwrites it, and the surface pace
 * has to be saved first.
 */
#include "game/traps/TrapPoskok.h"

#include "engine/scene/Objects.h"
#include "game/core/NeededInstance.h"
#include "game/shared/ParticleManager.h"

#include <algorithm>

void TrapPoskok::OnBeforeFirstFrame() {
    _startSpeed = MoveSpeed;
    TrapMovingOnGround::OnBeforeFirstFrame();
    // The base start disables a creature without points; it must then stay as StandStill left it.
    if (!Enabled()) return;
    for (vz::Vec3 p : PositionsToMove) vz::Objects::Spawn(_hole, p, vz::kIdentity);
    if (vz::SceneObject* body = _poskok.Get()) body->SetActive(false);
    TurnColliderOff();
    MoveSpeed = _undergroundSpeed;
}

// The faster pace counts in both states, so the warning does not depend on the current leg.
float TrapPoskok::FastestSpeed() const { return std::max(_startSpeed, _undergroundSpeed); }

void TrapPoskok::Move() {
    // It goes straight on, without turning: it faces its way as it comes up.
    if (!WalkToPoint(false)) return;
    _firstTimeInHole = true;
    // WalkToPoint has already advanced the index, so this tests the next point. In a closed round
    // of three, arriving at 1 gives 2 and arriving at 2 gives 0: two legs underground in a row.
    if (IndexForNextPosition % 2 == 1) ParametersOn();
    else ParametersOff();
}

void TrapPoskok::Puff() const {
    if (ParticleManager* effects = NeededInstance<ParticleManager>(*this))
        effects->InstantiateParticleEffect("Puff", Object().Position() + vz::Vec3(0.f, kPuffHeight, 0.f));
}

void TrapPoskok::ParametersOn() {
    CreatureWay::Face(Object(), PositionsToMove[static_cast<std::size_t>(IndexForNextPosition)]);
    Puff();
    if (vz::Animator* a = _childAnimator.Get()) a->SetBool("Shrink", false);
    if (vz::SceneObject* body = _poskok.Get()) body->SetActive(true);
    _surfaced = true;
    TurnColliderOn();
    MoveSpeed = _startSpeed;
}

void TrapPoskok::ParametersOff() {
    Puff();
    if (vz::Animator* a = _childAnimator.Get()) a->SetBool("Shrink", true);
    _surfaced = false;
    TurnColliderOff();
    MoveSpeed = _undergroundSpeed;
}
