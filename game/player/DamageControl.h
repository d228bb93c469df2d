#pragma once
// The character's damage queue: hits arrive in the physics step and are applied at the
// queue's next update, in arrival order, each once.
#include "engine/scene/Behaviour.h"
#include "game/player/Damage.h"

#include <memory>
#include <vector>

class CharacterController;

class DamageControl final : public vz::Behaviour {
    VZ_TYPE(DamageControl, vz::Behaviour)
public:
    void AddDamage(std::unique_ptr<Damage> damageToAdd);
    std::size_t PendingCount() const { return _damagesToDeal.size(); }

protected:
    void OnBeforeFirstFrame() override;
    void OnFrame() override;

private:
    CharacterController* Owner();
    vz::Ref<CharacterController> _owner;
    std::vector<std::unique_ptr<Damage>> _damagesToDeal;
};
