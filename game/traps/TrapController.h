#pragma once
// The base of every trap: the damage of one hit, and the rule that all traps stop for
// good when the heroine dies or the room's puzzle opens (their objects stay where they
// are; projectiles already flying are separate and fly on).
#include "game/player/EntityController.h"

namespace vz {
class Collider;
}

class TrapController : public EntityController {
    VZ_TYPE(TrapController, EntityController)
public:
    static void Describe(vz::Schema<TrapController>& s) { s.Field("_damage", &TrapController::_damage); }
    int Damage() const { return _damage; }

    // The one way a trap hurts on contact (contact traps, the fire trap, projectiles): a
    // new InstantDamage of `damage` handed to the heroine with `dealer` as its dealer.
    // Nothing for a collider not tagged "Player", nor while the invincibility cheat is on.
    static void HurtPlayerOnContact(vz::Collider& other, int damage, EntityController& dealer);

protected:
    TrapController() = default;
    void OnEnabled() override;

private:
    void DisableTrap();
    int _damage = 1;
    vz::Connection _onPlayerDie;
    vz::Connection _onPuzzleOn;
};
