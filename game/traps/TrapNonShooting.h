#pragma once
// A trap that hurts by contact: every entry of the heroine into its trigger is one hit
// while its collider is on (the kinds switch it during their cycles). No cool-down. Its
// marking shows it dangerous exactly while the collider is on, and safe when it goes off.
#include "engine/physics/Collider.h"
#include "game/traps/TrapController.h"

class TrapNonShooting : public TrapController {
    VZ_TYPE(TrapNonShooting, TrapController)
public:
    static void Describe(vz::Schema<TrapNonShooting>& s) {
        s.Field("_collider", &TrapNonShooting::_collider)
            .Field("DelayInStart", &TrapNonShooting::DelayInStart)
            .Method("TurnColliderOn", &TrapNonShooting::TurnColliderOn)
            .Method("TurnColliderOff", &TrapNonShooting::TurnColliderOff);
    }

    virtual void TurnColliderOn();
    virtual void TurnColliderOff();
    vz::Collider* GetCollider() const { return _collider.Get(); }

    // Seconds to wait before the first cycle (the kinds that use it).
    float DelayInStart = 0.f;

protected:
    TrapNonShooting() = default;
    // The contact handler: only the heroine's "Player" collider is hurt, and not while the
    // invincibility cheat is on.
    void OnTriggerEnter(vz::Collider& other) override;

    vz::Ref<vz::Collider> _collider;
};
