/*
 * Rolls the boulder along `PositionsToMove`, sharing `IndexForNextPos` and `CanMove` with the base
 * class. Each call of Move takes one frame's step, fires the animation trigger that fits it and,
 * unless that step ends the way, spins the stone.
 */
#include "game/traps/TrapRockStalker.h"

#include "engine/time/Time.h"

#include <glm/geometric.hpp>

#include <algorithm>

void TrapRockStalker::OnBeforeFirstFrame() {
    TrapMovesOnPath::OnBeforeFirstFrame();
    _animator = GetComponent<vz::Animator>();
}

void TrapRockStalker::Trigger(const char* name) {
    if (vz::Animator* a = _animator.Get()) a->SetTrigger(name);
}

void TrapRockStalker::Move() {
    const int count = static_cast<int>(PositionsToMove.size());
    // Past its last point it stays: released again, it does not move.
    if (IndexForNextPos >= count) {
        CanMove = false;
        return;
    }
    if (_firstTimeJump) {
        _firstTimeJump = false;
        Trigger("First");
    }
    vz::SceneObject& o = Object();
    const float dt = vz::Time::DeltaTime();
    const vz::Vec3 target = PositionsToMove[static_cast<std::size_t>(IndexForNextPos)];
    CreatureWay::StepTowards(o, target, MoveSpeed * dt);
    if (glm::distance(o.Position(), target) <= kArrival) {
        // Arriving at index 0 ends the drop, so it has no bounce; with three points "Jump" fires
        // at 1 and 2, the last included.
        if (IndexForNextPos > 0) Trigger("Jump");
        ++IndexForNextPos;
        if (IndexForNextPos >= count) {
            CanMove = false;
            return;
        }
        CreatureWay::Face(o, PositionsToMove[static_cast<std::size_t>(IndexForNextPos)]);
    }
    if (vz::SceneObject* stone = ObjectToRotate.Get()) stone->Rotate(vz::kRight, RotateSpeed * dt, vz::Space::Self);
}
