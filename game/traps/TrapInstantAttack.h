#pragma once
// A shooting trap that attacks at a fixed interval: after a quiet start delay, every
// `TimeToAttack` seconds (the overshoot of a frame is dropped). The first attack comes
// about `_delayInStartForAttack` + `TimeToAttack` after the scene starts.
//
// Its marking warns for the last `_warningTime` seconds before each attack (the trap's
// `_warningAnimator`, when it has one, holds its bool "Warn" on meanwhile: the muzzles
// shake) and is dangerous while a shot it fired is still coming towards the marked ground
// or over it; it turns safe as soon as the last shot has passed it or is gone.
#include "engine/animation/Animator.h"
#include "engine/core/DataRefs.h"
#include "game/traps/ShotsInFlight.h"
#include "game/traps/TrapShooting.h"

class TrapInstantAttack : public TrapShooting, public ShotKeeper {
    VZ_TYPE(TrapInstantAttack, TrapShooting)
public:
    static void Describe(vz::Schema<TrapInstantAttack>& s) {
        s.Field("TimeToAttack", &TrapInstantAttack::TimeToAttack)
            .Field("Projectile", &TrapInstantAttack::Projectile)
            .Field("_delayInStartForAttack", &TrapInstantAttack::_delayInStartForAttack)
            .Field("_warningTime", &TrapInstantAttack::_warningTime)
            .Field("_warningAnimator", &TrapInstantAttack::_warningAnimator);
    }
    float TimeToAttack = 1.f;
    vz::TemplateRef Projectile;
    float AttackTime = 0.f;
    bool CanAttack() const { return _canAttack; }
    // Seconds until the next attack.
    float TimeToNextAttack() const;

    virtual void Attack() = 0;

    void KeepShot(::Projectile& shot) override { _shots.Add(shot); }
    // It hurts only through its shots.
    void CollectReachColliders(std::vector<const vz::Collider*>& out) const override { _shots.CollectColliders(out); }

protected:
    TrapInstantAttack() = default;
    void OnBeforeFirstFrame() override;
    void OnFrame() override;

    float _delayInStartForAttack = 0.f;
    bool _canAttack = false;

private:
    void CountDown();
    void ShowPhase();

    float _warningTime = 1.f;
    vz::Ref<vz::Animator> _warningAnimator;
    ShotsInFlight _shots;
    TrapZone::Footprint _footprint;
    bool _marked = false;
    bool _warnShown = false;
};
