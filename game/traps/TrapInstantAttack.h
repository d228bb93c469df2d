#pragma once
// A shooting trap that attacks at a fixed interval: after a quiet start delay, every
// `TimeToAttack` seconds (the overshoot of a frame is dropped). The first attack comes
// about `_delayInStartForAttack` + `TimeToAttack` after the scene starts.
#include "engine/core/DataRefs.h"
#include "game/traps/TrapShooting.h"

class TrapInstantAttack : public TrapShooting {
    VZ_TYPE(TrapInstantAttack, TrapShooting)
public:
    static void Describe(vz::Schema<TrapInstantAttack>& s) {
        s.Field("TimeToAttack", &TrapInstantAttack::TimeToAttack)
            .Field("Projectile", &TrapInstantAttack::Projectile)
            .Field("_delayInStartForAttack", &TrapInstantAttack::_delayInStartForAttack);
    }

    float TimeToAttack = 1.f;
    vz::TemplateRef Projectile;
    float AttackTime = 0.f;
    bool CanAttack() const { return _canAttack; }

    virtual void Attack() = 0;

protected:
    TrapInstantAttack() = default;
    void OnBeforeFirstFrame() override;
    void OnFrame() override;

    float _delayInStartForAttack = 0.f;
    bool _canAttack = false;
};
