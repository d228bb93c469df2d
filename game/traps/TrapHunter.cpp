#include "game/traps/TrapHunter.h"

#include "engine/physics/Physics.h"
#include "engine/time/Time.h"
#include "game/core/NeededInstance.h"
#include "game/core/PoolManager.h"
#include "game/traps/InstantiateHelper.h"

void TrapHunter::OnBeforeFirstFrame() {
    IndexForRotate = 0;
    _posForChargingLaser = 0.f;
    _positionsForShooting.clear();
    for (Enumerations::TrapFiringAllDirections direction : _directionForShoot)
        for (const PositionsToShoot& p : _positionsForRotate)
            if (p.DirectionToRotate == direction && p.PositionToRotate) _positionsForShooting.push_back(p.PositionToRotate);
    ReadMarking();
    if (vz::LineRenderer* line = _lineRend.Get()) line->SetPosition(1, vz::Vec3(0.f));
    if (_positionsForShooting.empty()) return SwitchOff("none of its targets lies in the directions it shoots");
    if (!ObjectToRotate) return SwitchOff("it has no part to turn");
    if (!_spawnPos) return SwitchOff("it has no muzzle");
    FaceAtOnce(_positionsForShooting.front().Get()->Position());
    ShowPhase();
}

void TrapHunter::OnFrame() {
    CountDownRest();
    if (_startRotate && !_attack) Rotate();
    if (_attack) LaserStep();
    ShowPhase();
}

void TrapHunter::Rotate() {
    const int count = static_cast<int>(_positionsForShooting.size());
    const vz::SceneObject* target = _positionsForShooting[static_cast<std::size_t>(IndexForRotate)].Get();
    // A target gone from the scene counts as reached: the hunter shoots the way it looks.
    if (target && !TurnTowards(target->Position())) return;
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
    _hit = vz::Physics::Raycast(_ray, _posForChargingLaser, kLaserStopMask);
    if (!_hit) return;
    if (line) line->SetPosition(1, vz::Vec3(0.f));
    _posForChargingLaser = 0.f;
    _startRotate = false;
    _attack = false;
    TimeForRotatePrivate = TimeForRotate;
    Shoot();
}

void TrapHunter::Shoot() {
    const vz::SceneObject* muzzle = _spawnPos.Get();
    if (!muzzle) return;
    InstantiateHelper::InstantiateProjectile<::Projectile>(Projectile, muzzle->Position(), muzzle->Rotation(), *this);
    if (PoolManager* pools = NeededInstance<PoolManager>(*this)) pools->SpawnFromPool("TrapShoot", muzzle->Position(), muzzle->Rotation());
}

void TrapHunter::ShowPhase() {
    const bool coming = _marked ? _shots.AnyStraightShotAhead(_footprint) : _shots.Any();
    const TrapPhase phase = coming ? TrapPhase::DANGEROUS : _attack ? TrapPhase::WARNING : TrapPhase::SAFE;
    if (phase != Phase()) SetPhase(phase);
}
