/*
 * Runs the turret on two flags: `_startRotate` lets it turn to the next target, and `_attack`,
 * raised once the aim is reached, lets the laser grow until its length reaches what the ray meets.
 * The shot then clears both flags and sets the rest time. `_stops` holds one remembered ray answer
 * per entry of `_positionsForShooting`, so the two lists must keep the same size and order.
 */
#include "game/traps/TrapHunter.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"
#include "game/core/NeededInstance.h"
#include "game/core/PoolManager.h"
#include "game/traps/InstantiateHelper.h"

#include <glm/geometric.hpp>

namespace {
// Limits within which two rays count as one: two visits each up to 0.1° off their target differ by
// at most 0.2°, inside the 0.25° allowed.
constexpr float kSameRayDistance = 0.01f;
// cos 0.25°
constexpr float kSameRayCosine = 0.99999048f;
} // namespace

void TrapHunter::OnBeforeFirstFrame() {
    IndexForRotate = 0;
    _posForChargingLaser = 0.f;
    _positionsForShooting.clear();
    // The outer loop sets the order of the targets; a direction listed twice has its targets
    // visited twice in a round.
    for (Enumerations::TrapFiringAllDirections direction : _directionForShoot)
        for (const PositionsToShoot& p : _positionsForRotate)
            if (p.DirectionToRotate == direction && p.PositionToRotate) _positionsForShooting.push_back(p.PositionToRotate);
    ReadMarking();
    if (vz::LineRenderer* line = _lineRend.Get()) line->SetPosition(1, vz::Vec3(0.f));
    _stops.assign(_positionsForShooting.size(), LaserStop{});
    // Rotate indexes the list without checking it, so an empty one has to end the setup here.
    if (_positionsForShooting.empty()) return SwitchOff("none of its targets lies in the directions it shoots");
    if (!ObjectToRotate) return SwitchOff("it has no part to turn");
    if (!_spawnPos) return SwitchOff("it has no muzzle");
    FaceAtOnce(_positionsForShooting.front().Get()->Position());
    ShowPhase();
}

void TrapHunter::OnFrame() {
    CountDownRest();
    if (_startRotate && !_attack) Rotate();
    // This is no else branch: the frame that completes the aim also grows the laser for the first
    // time.
    if (_attack) LaserStep();
    ShowPhase();
}

void TrapHunter::Rotate() {
    const int count = static_cast<int>(_positionsForShooting.size());
    const vz::SceneObject* target = _positionsForShooting[static_cast<std::size_t>(IndexForRotate)].Get();
    // A target gone from the scene counts as reached: the hunter shoots the way it looks.
    if (target && !TurnTowards(target->Position())) return;
    // The index is kept before it advances, since the laser needs the target it is aimed at and
    // not the next one.
    _aimedAt = IndexForRotate;
    AdvanceIndex(count);
    _attack = true;
}

void TrapHunter::LaserStep() {
    const vz::SceneObject* muzzle = _spawnPos.Get();
    if (!muzzle) return;
    _posForChargingLaser += _speedUpFactorForLaser * vz::Time::DeltaTime();
    _ray = {muzzle->Position(), muzzle->Forward()};
    vz::LineRenderer* line = _lineRend.Get();
    if (line) line->SetPosition(1, {0.f, 0.f, _posForChargingLaser});
    const std::optional<vz::RaycastHit>& stop = LookAlongTheRay();
    // At 4 units a second, a wall 6 units away is reached after about 1.5 seconds; until then the
    // laser only grows.
    if (!stop || stop->distance > _posForChargingLaser) return;
    _hit = stop;
    if (line) line->SetPosition(1, vz::Vec3(0.f));
    _posForChargingLaser = 0.f;
    _startRotate = false;
    _attack = false;
    TimeForRotatePrivate = TimeForRotate;
    Shoot();
}

const std::optional<vz::RaycastHit>& TrapHunter::LookAlongTheRay() {
    LaserStop& stop = _stops[static_cast<std::size_t>(_aimedAt)];
    // An aim counts as reached within a tenth of a degree, so a second visit of a target
    // may look a hair's breadth away from the first: that is the same ray.
    const bool sameRay = glm::distance(_ray.origin, stop.ray.origin) <= kSameRayDistance &&
                         glm::dot(_ray.direction, stop.ray.direction) >= kSameRayCosine;
    if (stop.known && sameRay) {
        // A remembered miss holds for as long as the ray stays the same.
        if (!stop.hit) return stop.hit;
        const vz::Collider* met = stop.hit->collider.Get();
        // The pose serial shows whether the thing met has moved since it was asked about; if so,
        // its stored distance no longer counts.
        if (met && met->IsActiveAndEnabled() && met->Object().PoseSerial() == stop.pose) return stop.hit;
    }
    stop.hit = vz::Physics::Raycast(_ray, vz::Physics::kNoLimit, kLaserStopMask);
    stop.known = true;
    stop.ray = _ray;
    stop.pose = 0;
    if (stop.hit)
        if (const vz::Collider* met = stop.hit->collider.Get()) stop.pose = met->Object().PoseSerial();
    return stop.hit;
}

void TrapHunter::Shoot() {
    const vz::SceneObject* muzzle = _spawnPos.Get();
    if (!muzzle) return;
    InstantiateHelper::InstantiateProjectile<::Projectile>(Projectile, muzzle->Position(), muzzle->Rotation(), *this);
    if (PoolManager* pools = NeededInstance<PoolManager>(*this)) pools->SpawnFromPool("TrapShoot", muzzle->Position(), muzzle->Rotation());
}

void TrapHunter::ShowPhase() {
    // Prune stands first so that it runs on every call. Without a marking, any shot it still
    // counts means danger; with one, a shot must still have the footprint ahead of it.
    const bool coming = _shots.Prune() > 0 && (!_marked || _shots.AnyStraightShotAhead(_footprint));
    const TrapPhase phase = coming ? TrapPhase::DANGEROUS : _attack ? TrapPhase::WARNING : TrapPhase::SAFE;
    // SetPhase tells the marking even of an unchanged phase, so this check spares it a call in
    // every frame.
    if (phase != Phase()) SetPhase(phase);
}
