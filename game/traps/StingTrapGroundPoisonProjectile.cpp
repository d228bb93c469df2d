/*
 * Runs the puddle's life: a cloud effect at the start, then a collider switched on and off, then
 * removal.
 */
#include "game/traps/StingTrapGroundPoisonProjectile.h"

#include "engine/physics/Collider.h"
#include "game/core/NeededInstance.h"
#include "game/shared/ParticleManager.h"

void StingTrapGroundPoisonProjectile::OnBeforeFirstFrame() {
    _animator = GetComponent<vz::Animator>();
    if (ParticleManager* effects = NeededInstance<ParticleManager>(*this))
        effects->InstantiateParticleEffect("PoisonCloud", Object().Position() + vz::kUp * kCloudRise);
}

void StingTrapGroundPoisonProjectile::TurnOnCollider() {
    if (vz::Collider* c = _collider.Get()) c->SetEnabled(true);
}

void StingTrapGroundPoisonProjectile::TurnOffCollider() {
    if (vz::Collider* c = _collider.Get()) c->SetEnabled(false);
    // Set even when there is no collider, so the puddle still counts as spent.
    _spent = true;
}

void StingTrapGroundPoisonProjectile::DestroyGameObject() {
    // Does nothing if a contact has already removed the puddle in this frame.
    if (!Removed()) Remove();
}
