/*
 * Gives projectiles their shared owner, flight and contact handling. SetOwner links a shot to its
 * trap, FlyStraight moves and ages it, and OnTriggerEnter settles what it hits; both of the latter
 * end in Remove.
 */
#include "game/traps/Projectile.h"

#include "engine/audio/Audio.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Objects.h"
#include "engine/scene/WarnOnce.h"
#include "engine/time/Time.h"
#include "game/core/GameConfiguration.h"
#include "game/core/NeededInstance.h"
#include "game/core/PoolManager.h"
#include "game/player/PlayerController.h"
#include "game/traps/ShotsInFlight.h"

namespace {
// Where an impact is shown: half a unit above the projectile.
constexpr float kImpactRise = 0.5f;
} // namespace

void Projectile::SetOwner(EntityController* owner) {
    _owner = owner;
    // Only an owner that is also a ShotKeeper is told; for other owners, or null, the cast gives
    // null.
    if (auto* keeper = dynamic_cast<ShotKeeper*>(owner)) keeper->KeepShot(*this);
}

void Projectile::Remove() { vz::Objects::Destroy(&Object()); }

void Projectile::FlyStraight(float lifetime) {
    const float dt = vz::Time::DeltaTime();
    vz::SceneObject& o = Object();
    o.SetPosition(o.Position() + o.Forward() * (_speed * dt));
    _age += dt;
    if (_age >= lifetime && !Removed()) Remove();
}

void Projectile::OnTriggerEnter(vz::Collider& other) {
    // Removal takes effect at the end of the frame, so a second contact can still arrive before
    // then.
    if (Removed()) return;
    const vz::SceneObject& what = other.Object();
    const vz::Vec3 impact = Object().Position() + vz::kUp * kImpactRise;
    if (what.CompareTag("Player")) {
        // Returning here skips the impact and Remove, so the shot flies on.
        if (GameConfiguration::Invincibility()) return;
        EntityController* dealer = _owner.Get();
        if (!dealer) {
            vz::WarnOncePerScene(*this, "no owner", "{} on {} has no trap that fired it; it hurts no one", Type().name, Name());
            return;
        }
        if (PlayerController* player = NeededInstance<PlayerController>(*this))
            player->OnTakeDamage(std::make_unique<InstantDamage>(_damage), *dealer);
    } else if (what.CompareTag("Wall")) {
        vz::Audio::Play("ArrowDestroy");
    } else {
        return;
    }
    // Reached by a hit on the heroine or a wall; without a pool manager the shot is still removed.
    if (PoolManager* pools = NeededInstance<PoolManager>(*this)) pools->SpawnFromPool("EnvironmentEffect", impact, vz::kIdentity);
    Remove();
}
