/*
 * Counts frame time down, first through the start delay and then through repeated intervals,
 * calling Attack at the end of each interval.
 */
#include "game/traps/TrapInstantAttack.h"

#include "engine/time/Time.h"

void TrapInstantAttack::OnBeforeFirstFrame() { AttackTime = TimeToAttack; }

void TrapInstantAttack::OnFrame() {
    const float dt = vz::Time::DeltaTime();
    if (!_canAttack) {
        _delayInStartForAttack -= dt;
        if (_delayInStartForAttack > 0.f) return;
        // The frame that ends the delay falls through and already counts towards the first
        // interval.
        _canAttack = true;
    }
    AttackTime -= dt;
    if (AttackTime <= 0.f) {
        Attack();
        AttackTime = TimeToAttack;
    }
}
