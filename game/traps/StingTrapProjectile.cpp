/*
 * Takes a sting from launch to landing in one sequence, started by the first frame's hook: it
 * works out the arc, gives the body its velocity frame by frame and ends in Land. The mark in
 * `_dest` is shared by the arc, the threat and the collider's switch, so SetDestination has to be
 * called before that hook; without it the sting heads for the origin. The collider is judged apart
 * from the flight, at creation, on a new mark and in each frame.
 */
#include "game/traps/StingTrapProjectile.h"

#include "engine/audio/Audio.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/WarnOnce.h"
#include "engine/time/Time.h"
#include "game/core/NeededInstance.h"
#include "game/core/PoolManager.h"
#include "game/player/PlayerController.h"
#include "game/traps/InstantiateHelper.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace {
constexpr float kDegToRad = 0.017453292f;
constexpr float kImpactRise = 0.2f;
// Below this distance the mark counts as where the sting starts.
constexpr float kNoDistance = 1e-4f;
// Ninety degrees in radians, the launch angle's upper limit and itself excluded: there sin 2θ is
// zero and the speed has no finite value.
constexpr float kHalfTurn = 1.5707963f;
} // namespace

void StingTrapProjectile::SetDestination(vz::Vec3 dest) {
    _dest = dest;
    // The collider was last judged against the old mark, so it is judged again at once.
    FollowHeroine();
}

TrapPhase StingTrapProjectile::Threat() const {
    if (Removed()) return TrapPhase::SAFE;
    const vz::Vec3 at = Object().Position();
    const float dx = at.x - _dest.x, dz = at.z - _dest.z;
    // Offsets of 0.6 and 0.7 give 0.85, within the reach of 1: at 1.5 above the mark that is
    // dangerous, at 2 still a warning. A sting below the mark passes the height test.
    const bool near = dx * dx + dz * dz <= kStrikeReach * kStrikeReach && at.y - _dest.y <= kStrikeHeight;
    return near ? TrapPhase::DANGEROUS : TrapPhase::WARNING;
}

void StingTrapProjectile::OnCreated() {
    // Contacts come before the first frame's hooks: the collider must be right already.
    FollowHeroine();
}

void StingTrapProjectile::OnBeforeFirstFrame() {
    _rb = GetComponent<vz::Rigidbody>();
    Start(Flight());
}

void StingTrapProjectile::OnFrame() {
    Projectile::OnFrame();
    FollowHeroine();
}

void StingTrapProjectile::FollowHeroine() {
    vz::Collider* c = _collider.Get();
    if (!c) return;
    const PlayerController* heroine = PlayerController::Instance.Get();
    const bool onMark = heroine && glm::distance(_dest, heroine->Object().Position()) <= kOnMark;
    if (c->Enabled() != onMark) c->SetEnabled(onMark);
}

vz::Sequence StingTrapProjectile::Flight() {
    const vz::Vec3 start = Object().Position();
    const float d = glm::distance(start, _dest);
    const float theta = _height * kDegToRad;
    const float g = _gravity;
    // The comparisons are negated so that a NaN, which fails them all, also takes this way out.
    if (!(theta > 0.f && theta < kHalfTurn) || !(g > 0.f) || !(d > kNoDistance)) {
        vz::WarnOnce("A sting cannot fly to its mark (launch angle {}°, gravity {}, distance {}); it lands there at once", _height, g, d);
        Land(_dest + vz::kUp * kImpactRise, _dest);
        co_return;
    }
    // With 45°, gravity 9.81 and a mark 9.81 away, v is 9.81, vx about 6.94 and the flight about
    // 1.41 seconds.
    const float v = std::sqrt(d / (std::sin(2.f * theta) / g));
    const float vx = v * std::cos(theta);
    const float vy = v * std::sin(theta);
    const float duration = d / vx;
    if (!std::isfinite(v) || !std::isfinite(vx) || !std::isfinite(vy) || !std::isfinite(duration) || !(vx > 0.f)) {
        vz::WarnOnce("A sting's arc to its mark is not finite (launch angle {}°, gravity {}, distance {}); it lands there at once", _height, g,
                     d);
        Land(_dest + vz::kUp * kImpactRise, _dest);
        co_return;
    }
    _flightTime = duration;
    // The arc is reckoned in a frame whose z axis points at the mark, so its gravity tilts with
    // that line and the arc ends on the mark even when that lies higher or lower.
    const vz::Quat frame = vz::LookRotation(glm::normalize(_dest - start));
    float elapsed = 0.f;
    while (elapsed < duration) {
        const vz::Vec3 velocity = frame * vz::Vec3(0.f, vy - elapsed * g, vx);
        Object().SetRotation(vz::LookRotation(velocity));
        if (vz::Rigidbody* rb = _rb.Get()) rb->SetVelocity(velocity);
        co_await vz::NextFrame();
        elapsed += vz::Time::DeltaTime();
    }
    // Frame steps can bring the body down slightly off the mark, so the puddle takes its x and z
    // from the body but its height from the mark.
    const vz::Vec3 at = Object().Position();
    Land(at + vz::kUp * kImpactRise, {at.x, _dest.y, at.z});
}

void StingTrapProjectile::Land(vz::Vec3 impactAt, vz::Vec3 puddleAt) {
    // A sting already removed in flight leaves no impact, puddle or sound.
    if (Removed()) return;
    if (vz::Rigidbody* rb = _rb.Get()) rb->SetVelocity(vz::Vec3(0.f));
    if (PoolManager* pools = NeededInstance<PoolManager>(*this)) pools->SpawnFromPool("EnvironmentEffect", impactAt, vz::kIdentity);
    if (EntityController* owner = Owner(); owner && _groundProjectile)
        InstantiateHelper::InstantiateProjectile<Projectile>(_groundProjectile, puddleAt, vz::kIdentity, *owner);
    vz::Audio::Play("StingHit");
    Remove();
}
