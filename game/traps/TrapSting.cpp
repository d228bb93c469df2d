/*
 * Aims at one mark at a time, shoots, and keeps the trap's phase in step with its shots. On each
 * frame the rest is counted down, the stinger turns if `_startRotate` is set and no shot is
 * pending, and the phase is worked out last. Rotate and Shoot are joined by `_attack` and
 * `_destinationForProjectile`: Rotate sets both, and Shoot, called by the animation or directly,
 * reads the destination and clears the flag. `_positionsForShooting` and `_spots` run in parallel,
 * so one index serves both.
 */
#include "game/traps/TrapSting.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Objects.h"
#include "engine/scene/WarnOnce.h"
#include "game/core/NeededInstance.h"
#include "game/core/PoolManager.h"
#include "game/traps/InstantiateHelper.h"
#include "game/traps/StingTrapProjectile.h"

namespace {
vz::MeshRenderer* MarkOf(const vz::ObjectRef& spot) {
    vz::SceneObject* o = spot.Get();
    return o ? o->GetComponentInChildren<vz::MeshRenderer>() : nullptr;
}
} // namespace

void TrapSting::OnBeforeFirstFrame() {
    IndexForRotate = 0;
    _animator = GetComponent<vz::Animator>();
    _positionsForShooting.clear();
    // Disabled or unset marks are left out, so IndexForRotate counts in the filtered list, not in
    // the data: with A on, B off and C on, C has index 1.
    for (const PositionsToRotateTowards& p : _positionsToRotateTowards)
        if (p.EnabledPosition && p.PositionToRotate) _positionsForShooting.push_back(p.PositionToRotate);
    ReadMarking();
    if (_positionsForShooting.empty()) return SwitchOff("none of its marks is enabled");
    if (!ObjectToRotate) return SwitchOff("it has no part to turn");
    if (!_spawnPos) return SwitchOff("it has no muzzle");
    FaceAtOnce(_positionsForShooting.front().Get()->Position());
    // The marks stay on the ground until the scene is replaced.
    for (const vz::ObjectRef& target : _positionsForShooting)
        _spots.emplace_back(Spot ? vz::Objects::Spawn(Spot, target.Get()->Position(), vz::kIdentity) : nullptr);
    // Read while no mark is lit yet. LightSpot puts this one colour back on whichever mark goes
    // dark.
    if (const vz::MeshRenderer* mark = _spots.empty() ? nullptr : MarkOf(_spots.front())) _spotColor = mark->GetColor();
    ShowPhase();
}

void TrapSting::OnFrame() {
    CountDownRest();
    if (_startRotate && !_attack) Rotate();
    ShowPhase();
}

void TrapSting::OnDisabled() {
    // A stopped trap stops where it is, its shoot animation too.
    if (vz::Animator* a = _animator.Get()) a->SetSpeed(0.f);
}

void TrapSting::Rotate() {
    const int count = static_cast<int>(_positionsForShooting.size());
    // Kept aside, as AdvanceIndex moves on to the next mark before LightSpot needs the one just
    // aimed at.
    const int aimed = IndexForRotate;
    const vz::SceneObject* target = _positionsForShooting[static_cast<std::size_t>(aimed)].Get();
    if (!target) {
        // A mark gone from the scene is passed over.
        AdvanceIndex(count);
        return;
    }
    if (!TurnTowards(target->Position())) return;
    // The position is stored rather than the mark, so the shot still has its destination if the
    // mark moves or goes during the animation.
    _destinationForProjectile = target->Position();
    AdvanceIndex(count);
    // Set before the direct call to Shoot below, which clears it; set after that, it would hold
    // back all further turning.
    _attack = true;
    LightSpot(aimed);
    if (vz::Animator* a = _animator.Get()) {
        a->SetTrigger("Shoot");
        return;
    }
    vz::WarnOncePerScene(*this, "no animator", "TrapSting {}: it has no animator to play its shot; it shoots at once", Name());
    Shoot();
}

void TrapSting::Shoot() {
    // The shoot animation may end after the trap was stopped: a stopped trap shoots no more.
    if (!IsActiveAndEnabled()) return;
    const vz::SceneObject* muzzle = _spawnPos.Get();
    if (!muzzle) return;
    vz::Audio::Play("StingFire");
    ::Projectile* shot = InstantiateHelper::InstantiateProjectile<::Projectile>(Projectile, muzzle->Position(), muzzle->Rotation(), *this);
    if (auto* sting = dynamic_cast<StingTrapProjectile*>(shot)) sting->SetDestination(_destinationForProjectile);
    if (PoolManager* pools = NeededInstance<PoolManager>(*this)) pools->SpawnFromPool("TrapShoot", muzzle->Position(), muzzle->Rotation());
    _startRotate = false;
    _attack = false;
    TimeForRotatePrivate = TimeForRotate;
}

void TrapSting::LightSpot(int index) {
    // Also ends the call that ShowPhase makes with -1 on each idle frame.
    if (index == _aimedSpot) return;
    if (vz::MeshRenderer* old = _aimedSpot >= 0 ? MarkOf(_spots[static_cast<std::size_t>(_aimedSpot)]) : nullptr) old->SetColor(_spotColor);
    _aimedSpot = index;
    if (vz::MeshRenderer* lit = index >= 0 ? MarkOf(_spots[static_cast<std::size_t>(index)]) : nullptr) lit->SetColor(_aimedSpotColor);
}

void TrapSting::ShowPhase() {
    // The most pressing of its shots: a sting coming warns, one about to land or a puddle
    // strikes.
    TrapPhase shots = TrapPhase::SAFE;
    if (_shots.Prune() > 0)
        _shots.ForEach([&](const ::Projectile& p) {
            // Compares by number, so TrapPhase's values must rise with urgency: a WARNING shot and
            // a DANGEROUS one give DANGEROUS.
            if (const TrapPhase t = p.Threat(); static_cast<int>(t) > static_cast<int>(shots)) shots = t;
        });
    // The mark stays lit after Shoot clears `_attack`, for as long as a shot still threatens.
    if (!_attack && shots == TrapPhase::SAFE) LightSpot(-1);
    const TrapPhase phase = shots == TrapPhase::DANGEROUS ? TrapPhase::DANGEROUS
                            : (_attack || shots == TrapPhase::WARNING) ? TrapPhase::WARNING
                                                                       : TrapPhase::SAFE;
    if (phase != Phase()) SetPhase(phase);
}
