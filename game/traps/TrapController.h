#pragma once
// The base of every trap: the damage of one hit, the danger marking on the ground that
// shows where it hurts and in which phase it is (safe, warning, dangerous), and the rule
// that all traps stop for good when the heroine dies or the room's puzzle opens (their
// objects stay where they are; projectiles already flying are separate and fly on).
#include "game/player/EntityController.h"
#include "game/traps/TrapPhase.h"
#include "game/traps/TrapZone.h"

#include <vector>

namespace vz {
class Collider;
}

class TrapController : public EntityController {
    VZ_TYPE(TrapController, EntityController)
public:
    static void Describe(vz::Schema<TrapController>& s) {
        s.Field("_damage", &TrapController::_damage).Field("_zone", &TrapController::_zone);
    }
    int Damage() const { return _damage; }

    // The one way a trap hurts on contact (contact traps, the fire trap, projectiles): a
    // new InstantDamage of `damage` handed to the heroine with `dealer` as its dealer.
    // Nothing for a collider not tagged "Player", nor while the invincibility cheat is on.
    static void HurtPlayerOnContact(vz::Collider& other, int damage, EntityController& dealer);
    // The hit itself, with no question asked (the rock stalker's contact knows no
    // invincibility).
    static void HurtPlayer(int damage, EntityController& dealer);

    // The phase its marking shows; every kind tells it as its cycle goes.
    TrapPhase Phase() const { return _phase; }
    // The danger marking on the ground (null when the trap has none).
    TrapZone* Zone() const { return _zone.Get(); }
    // Every collider through which the trap can hurt, switched on or not: by default the
    // colliders of its own object and its parts. Kinds whose hits fly (projectiles) or walk
    // away from the trap add those.
    virtual void CollectReachColliders(std::vector<const vz::Collider*>& out) const;

protected:
    TrapController() = default;
    void OnEnabled() override;

    // Shows `phase` on the marking (and in the transcript, as kind "trap").
    void SetPhase(TrapPhase phase);
    // The trap is about to strike: WARNING, unless it already hurts.
    void Warn();

private:
    void DisableTrap();
    int _damage = 1;
    vz::Connection _onPlayerDie;
    vz::Connection _onPuzzleOn;
    vz::Ref<TrapZone> _zone;
    TrapPhase _phase = TrapPhase::SAFE;
};
