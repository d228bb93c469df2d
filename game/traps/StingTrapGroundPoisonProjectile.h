#pragma once
// The poison puddle a sting leaves where it lands: a cloud of poison rises from it
// ("PoisonCloud"), and its animation switches its collider on and off (the events
// TurnOnCollider and TurnOffCollider) and ends by removing it (DestroyGameObject). While
// its collider is on, stepping into it is a hit, after which it is gone.
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/traps/Projectile.h"


class StingTrapGroundPoisonProjectile final : public Projectile {
    VZ_TYPE(StingTrapGroundPoisonProjectile, Projectile)
public:
    static void Describe(vz::Schema<StingTrapGroundPoisonProjectile>& s) {
        s.Field("_collider", &StingTrapGroundPoisonProjectile::_collider)
            .Method("TurnOnCollider", &StingTrapGroundPoisonProjectile::TurnOnCollider)
            .Method("TurnOffCollider", &StingTrapGroundPoisonProjectile::TurnOffCollider)
            .Method("DestroyGameObject", &StingTrapGroundPoisonProjectile::DestroyGameObject);
    }
    // The cloud rises this far above the puddle.
    static constexpr float kCloudRise = 0.7f;

    void Attack() override {}
    void TurnOnCollider();
    void TurnOffCollider();
    void DestroyGameObject();
    // Whether it can hurt now or is about to: from the moment it lands until its collider
    // has been switched off.
    bool Live() const { return !_spent && !Removed(); }
    TrapPhase Threat() const override { return Live() ? TrapPhase::DANGEROUS : TrapPhase::SAFE; }

protected:
    void OnBeforeFirstFrame() override;

private:
    vz::Ref<vz::Collider> _collider;
    vz::Ref<vz::Animator> _animator;
    bool _spent = false;
};
