/*
 * Supplies the steps that turning traps share. CountDownRest sets `_startRotate` when the rest is
 * over, TurnTowards makes one frame's turn and tells whether the aim is reached, and AdvanceIndex
 * picks the next target, leaving the ends of the list to SetIndexForPositionsToMove.
 */
#include "game/traps/TrapShootingWithRotate.h"

#include "engine/scene/WarnOnce.h"
#include "engine/time/Time.h"

#include <glm/geometric.hpp>

namespace {
// Shorter than this, an aim has no way to turn.
constexpr float kNoWay = 1e-6f;
} // namespace

void TrapShootingWithRotate::SetIndexForPositionsToMove(bool fromBeginning, int count) {
    if (fromBeginning) {
        IndexForRotate = 0;
        return;
    }
    // An end was just visited, so the way back starts one short of it: with three targets,
    // stepping from 2 to 3 gives index 1 and flips `ReachTheEnd`; later, stepping from 0 to -1
    // gives 1 again and flips it back.
    IndexForRotate = count == 1 ? 0 : ReachTheEnd ? 1 : count - 2;
    ReachTheEnd = !ReachTheEnd;
}

void TrapShootingWithRotate::AdvanceIndex(int count) {
    IndexForRotate += ReachTheEnd ? -1 : 1;
    if (IndexForRotate < 0 || IndexForRotate >= count) SetIndexForPositionsToMove(StartFromBeginning, count);
}

void TrapShootingWithRotate::CountDownRest() {
    TimeForRotatePrivate -= vz::Time::DeltaTime();
    if (TimeForRotatePrivate <= 0.f) _startRotate = true;
}

// Flattened after normalizing, so the length shrinks as the target gets steeper: 3 across and 4
// down gives 0.6, straight down gives 0, which the callers compare with `kNoWay`.
vz::Vec3 TrapShootingWithRotate::AimDirection(const vz::SceneObject& turning, vz::Vec3 target) const {
    vz::Vec3 aim = vz::SafeNormalize(target - turning.Position());
    aim.y = 0.f;
    return aim;
}

bool TrapShootingWithRotate::TurnTowards(vz::Vec3 target) {
    vz::SceneObject* turning = ObjectToRotate.Get();
    // With nothing to turn the aim counts as reached, so a caller waiting for it is not held up.
    if (!turning) return true;
    const vz::Vec3 aim = AimDirection(*turning, target);
    if (glm::length(aim) < kNoWay) return true;
    turning->SetRotation(vz::RotateTowards(turning->Rotation(), vz::LookRotation(aim), RotateSpeed * vz::Time::DeltaTime()));
    return vz::AngleBetween(turning->Forward(), aim) <= kAimReached;
}

void TrapShootingWithRotate::FaceAtOnce(vz::Vec3 target) {
    vz::SceneObject* turning = ObjectToRotate.Get();
    if (!turning) return;
    const vz::Vec3 aim = AimDirection(*turning, target);
    if (glm::length(aim) >= kNoWay) turning->SetRotation(vz::LookRotation(aim));
}

void TrapShootingWithRotate::SwitchOff(std::string_view why) {
    vz::WarnOncePerScene(*this, "switched off", "{} {}: {}; the trap is switched off", Type().name, Name(), why);
    SetPhase(TrapPhase::SAFE);
    SetEnabled(false);
}

bool TrapShootingWithRotate::ReadMarking() {
    if (const TrapZone* zone = Zone()) {
        _footprint = zone->GroundFootprint();
        _marked = true;
    }
    return _marked;
}
