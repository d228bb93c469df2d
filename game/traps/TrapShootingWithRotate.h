#pragma once
// The base of the traps that turn from target to target and shoot at each (the hunter, the
// sting trap). After each shot a rest of `TimeForRotate` seconds (none before the first
// turn), then a turn of at most `RotateSpeed` degrees a second of the turning part
// (`ObjectToRotate`) towards the next target, seen from above. The target order is a loop
// (0, 1, …, n−1, 0, …) with `StartFromBeginning`, else back and forth (0, 1, …, n−1, n−2, …,
// 0, 1, …, each end visited once a pass); with one target it aims at that one for ever.
//
// An aim is reached when the turning part looks within 0.1° of it; a target straight above
// or below it gives no way to turn, and counts as reached at once (the shot goes the way the
// part already looks). The trap follows its own shots (ShotKeeper): its marking is
// dangerous while they can still reach the marked ground, and the reach survey follows them.
#include "engine/core/DataRefs.h"
#include "game/traps/ShotsInFlight.h"
#include "game/traps/TrapController.h"

class TrapShootingWithRotate : public TrapController, public ShotKeeper {
    VZ_TYPE(TrapShootingWithRotate, TrapController)
public:
    static void Describe(vz::Schema<TrapShootingWithRotate>& s) {
        s.Field("TimeForRotate", &TrapShootingWithRotate::TimeForRotate)
            .Field("RotateSpeed", &TrapShootingWithRotate::RotateSpeed)
            .Field("ObjectToRotate", &TrapShootingWithRotate::ObjectToRotate)
            .Field("StartFromBeginning", &TrapShootingWithRotate::StartFromBeginning)
            .Field("Projectile", &TrapShootingWithRotate::Projectile);
    }
    // The aim counts as reached within this many degrees.
    static constexpr float kAimReached = 0.1f;
    // Faces `target` at once, turning as the trap turns (about the vertical; also for the
    // content check, which aims it at each of its targets).
    void FaceAtOnce(vz::Vec3 target);

    float TimeForRotate = 1.f;
    float RotateSpeed = 90.f;
    vz::ObjectRef ObjectToRotate;
    bool StartFromBeginning = false;
    vz::TemplateRef Projectile;
    float TimeForRotatePrivate = 0.f;
    int IndexForRotate = 0;
    bool ReachTheEnd = false;

    virtual void Shoot() = 0;
    virtual void Rotate() = 0;
    // The index once the next one would leave a list of `count` targets.
    virtual void SetIndexForPositionsToMove(bool fromBeginning, int count);

    void KeepShot(::Projectile& shot) override { _shots.Add(shot); }
    // It hurts only through its shots.
    void CollectReachColliders(std::vector<const vz::Collider*>& out) const override { _shots.CollectColliders(out); }

protected:
    TrapShootingWithRotate() = default;

    // The rest after a shot counts down; once it is over the trap turns.
    void CountDownRest();
    // One turning step towards `target`; true when the aim is reached.
    bool TurnTowards(vz::Vec3 target);
    // The next target of `count`, in the trap's order.
    void AdvanceIndex(int count);
    // A fault that leaves the trap nothing to do: told, and the trap is switched off where
    // it stands (harmless; its marking stays safe).
    void SwitchOff(std::string_view why);
    // Where the marking lies, known once (the trap stands still); false without one.
    bool ReadMarking();

    bool _startRotate = false;
    bool _attack = false;
    ShotsInFlight _shots;
    TrapZone::Footprint _footprint;
    bool _marked = false;

private:
    // The way to aim at `target` from the turning part, on the ground (zero straight above or below).
    vz::Vec3 AimDirection(const vz::SceneObject& turning, vz::Vec3 target) const;
};
