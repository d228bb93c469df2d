#pragma once
// A part of a trap that hurts by touch on an object of its own: a fire trap's burner, a saw
// blade at the end of its turning arm. Its object's trigger contacts reach the trap through
// the one contact rule of every trap (only the heroine's "Player" collider, not while the
// invincibility cheat is on), with the trap as the dealer, and only while the trap runs: a
// trap stopped by the heroine's death or the puzzle hurts no more.
#include "engine/scene/Behaviour.h"
#include "game/traps/TrapController.h"

class TrapPartContact final : public vz::Behaviour {
    VZ_TYPE(TrapPartContact, vz::Behaviour)
public:
    static void Describe(vz::Schema<TrapPartContact>& s);
    TrapController* Trap() const { return _trap.Get(); }

protected:
    void OnTriggerEnter(vz::Collider& other) override;

private:
    vz::Ref<TrapController> _trap;
};
