/*
 * Counts down to repeated attacks and works out the danger marking from the time left and the
 * shots in flight. Each frame the countdown runs first, so ShowPhase judges the time that remains
 * after that frame's attack.
 */
#include "game/traps/TrapInstantAttack.h"

#include "engine/time/Time.h"

#include <algorithm>

void TrapInstantAttack::OnBeforeFirstFrame() {
    AttackTime = TimeToAttack;
    // The trap stands still: where its marking lies is known once.
    if (const TrapZone* zone = Zone()) {
        _footprint = zone->GroundFootprint();
        _marked = true;
    }
    ShowPhase();
}

void TrapInstantAttack::OnFrame() {
    CountDown();
    ShowPhase();
}

void TrapInstantAttack::CountDown() {
    const float dt = vz::Time::DeltaTime();
    if (!_canAttack) {
        _delayInStartForAttack -= dt;
        // The frame that ends the delay falls through: with 0.01 left and a dt of 0.02, AttackTime
        // already loses its first 0.02.
        if (_delayInStartForAttack > 0.f) return;
        _canAttack = true;
    }
    AttackTime -= dt;
    if (AttackTime <= 0.f) {
        Attack();
        AttackTime = TimeToAttack;
    }
}

float TrapInstantAttack::TimeToNextAttack() const {
    return _canAttack ? AttackTime : std::max(_delayInStartForAttack, 0.f) + AttackTime;
}

void TrapInstantAttack::ShowPhase() {
    const bool coming = _shots.Prune() > 0 && (!_marked || _shots.AnyStraightShotAhead(_footprint));
    const bool warning = TimeToNextAttack() <= _warningTime;
    const TrapPhase phase = coming ? TrapPhase::DANGEROUS : warning ? TrapPhase::WARNING : TrapPhase::SAFE;
    if (phase != Phase()) SetPhase(phase);
    // Kept apart from the phase, because a warning can begin while an earlier shot still holds the
    // phase at DANGEROUS.
    if (warning != _warnShown) {
        _warnShown = warning;
        if (vz::Animator* a = _warningAnimator.Get()) a->SetBool("Warn", warning);
    }
}
