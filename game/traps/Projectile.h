#pragma once
// What a shooting trap fires: an arrow, a ball, a hunter's bolt, a sting and the poison
// puddle it leaves. Each carries the trap that fired it (the dealer of its hits, so a hit
// slows the heroine as a trap's does) and the trap's damage, moves by its kind every frame,
// and follows one contact rule:
//   - the heroine ("Player"), unless the invincibility cheat is on: one hit, an impact
//     ("EnvironmentEffect", half a unit up) and the projectile is gone;
//   - a wall ("Wall"): the sound "ArrowDestroy", the impact, gone;
//   - anything else is passed through (with the cheat on, the heroine too).
// A projectile acts on its first contact only: two colliders met in one step count once.
// Disabling its trap leaves it flying.
#include "engine/scene/Behaviour.h"
#include "game/player/EntityController.h"
#include "game/traps/TrapPhase.h"

#include <limits>

namespace vz {
class Collider;
}

class Projectile : public vz::Behaviour {
    VZ_TYPE(Projectile, vz::Behaviour)
public:
    static void Describe(vz::Schema<Projectile>& s) { s.Field("_speed", &Projectile::_speed); }

    float Speed() const { return _speed; }
    EntityController* Owner() const { return _owner.Get(); }
    // The trap that fired it; a trap that keeps its shots (a ShotKeeper) hears of it here.
    void SetOwner(EntityController* owner);
    int Damage() const { return _damage; }
    void SetDamage(int damage) { _damage = damage; }

    // Its movement, once a frame.
    virtual void Attack() = 0;
    // What it means for its trap's marking now: on its way (WARNING), able to hurt there
    // (DANGEROUS) or done (SAFE). The straight shots are judged by the trap against its
    // marking instead.
    virtual TrapPhase Threat() const { return Removed() ? TrapPhase::SAFE : TrapPhase::DANGEROUS; }
    // The end of its flight: gone at the end of this frame (its contacts end with it).
    void Remove();
    bool Removed() const { return Object().IsDestroyPending(); }

protected:
    Projectile() = default;
    void OnFrame() override { Attack(); }
    void OnTriggerEnter(vz::Collider& other) override;
    // Straight on along its forward direction at its speed; gone once it has flown
    // `lifetime` seconds of game time.
    void FlyStraight(float lifetime = std::numeric_limits<float>::infinity());

    float _speed = 1.f;

private:
    vz::Ref<EntityController> _owner;
    int _damage = 1;
    float _age = 0.f;
};
