/*
 * Walks a creature along a list of points. OnFrame runs the pause down and then calls the
 * subclass's Move, which can use WalkToPoint for the step. An arrival there picks the next index
 * and sets the pause again, which holds Move back until it is over. ReachTheEnd is the direction
 * of a back-and-forth patrol, true on the way back.
 */
#include "game/traps/TrapMovingOnGround.h"

#include "engine/time/Time.h"

#include <glm/geometric.hpp>

#include <algorithm>

void TrapMovingOnGround::OnBeforeFirstFrame() {
    TimeForNextPositionPrivate = 0.f;
    _animator = GetComponent<vz::Animator>();
    IndexForNextPosition = 0;
    ReachTheEnd = false;
    PositionsToMove.clear();
    for (const SetPositionFormove& p : PositionsToCheckForMove) {
        vz::SceneObject* point = p.Position.Get();
        if (!point) continue;
        if (p.PositionEnabled) PositionsToMove.push_back(point->Position());
        else point->SetActive(false);
    }
    MarkWay(PositionsToMove, StartFromBeginning);
    if (PositionsToMove.empty()) StandStill();
}

void TrapMovingOnGround::OnFrame() {
    TimeForNextPositionPrivate -= vz::Time::DeltaTime();
    // The timer keeps falling below zero during the walk, so Move runs every frame until an
    // arrival sets it again.
    if (TimeForNextPositionPrivate <= 0.f) Move();
    ShowApproach();
}

namespace {
// Turned closer than this (the cosine of a hundredth of a degree) it faces its point.
constexpr float kFacing = 0.99999998f;
} // namespace

bool TrapMovingOnGround::WalkToPoint(bool turning) {
    // Needs at least one point and an index within the list; an empty list is disabled by
    // StandStill before it gets here.
    const vz::Vec3 target = PositionsToMove[static_cast<std::size_t>(IndexForNextPosition)];
    vz::SceneObject& o = Object();
    const float dt = vz::Time::DeltaTime();
    SetWalk(true);
    if (turning)
        // Facing its way already, it is not turned again (a turn moves every part of it).
        if (const auto heading = CreatureWay::Heading(o.Position(), target); heading && glm::dot(o.Forward(), *heading) < kFacing) {
            const vz::Quat now = o.Rotation();
            const vz::Quat turned = vz::RotateTowards(now, vz::LookRotation(*heading, vz::kUp), std::max(RotationSpeed * dt, 0.f));
            if (turned != now) o.SetRotation(turned);
        }
    CreatureWay::StepTowards(o, target, MoveSpeed * dt);
    if (glm::distance(o.Position(), target) > kArrival) return false;
    SetWalk(false);
    AdvanceIndex();
    TimeForNextPositionPrivate = TimeForNextPosition;
    return true;
}

void TrapMovingOnGround::SetWalk(bool walking) {
    if (vz::Animator* a = _animator.Get()) a->SetBool("Walk", walking);
}

void TrapMovingOnGround::AdvanceIndex() {
    const int count = static_cast<int>(PositionsToMove.size());
    // Out of range means the end of a pass: with three points, going forward from index 2 gives 3,
    // and going back from 0 gives -1.
    const int next = IndexForNextPosition + (ReachTheEnd ? -1 : 1);
    if (next >= 0 && next < count) IndexForNextPosition = next;
    else SetIndexForPositionsToMove(StartFromBeginning);
}

void TrapMovingOnGround::SetIndexForPositionsToMove(bool fromBeginning) {
    const int count = static_cast<int>(PositionsToMove.size());
    // One point has no other to turn to: the index stays on it in both orders.
    if (fromBeginning || count < 2) {
        IndexForNextPosition = 0;
        return;
    }
    // ReachTheEnd still holds the direction just walked, so the index must be chosen before the
    // flip. With three points, the far end gives index 1 and sets the flag; back at 0 it gives 1
    // again and clears it.
    IndexForNextPosition = ReachTheEnd ? 1 : count - 2;
    ReachTheEnd = !ReachTheEnd;
}
