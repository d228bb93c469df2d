/*
 * Collects hits and applies them in the order they were added at the next frame update. While no
 * owner is found, they stay queued.
 */
#include "game/player/DamageControl.h"

#include "game/player/CharacterController.h"

#include <algorithm>

void DamageControl::OnBeforeFirstFrame() { _owner = GetComponent<CharacterController>(); }

CharacterController* DamageControl::Owner() {
    if (!_owner) _owner = GetComponent<CharacterController>();
    return _owner.Get();
}

void DamageControl::AddDamage(std::unique_ptr<Damage> damageToAdd) {
    // An empty pointer is dropped here, so the update can use each entry unchecked.
    if (damageToAdd) _damagesToDeal.push_back(std::move(damageToAdd));
}

void DamageControl::OnFrame() {
    CharacterController* owner = Owner();
    if (!owner) return;
    // Index-based: a damage may queue another while it is applied.
    for (std::size_t i = 0; i < _damagesToDeal.size(); ++i)
        if (!_damagesToDeal[i]->IsExecuted()) _damagesToDeal[i]->UpdateDamage(*owner);
    // Removal waits until the loop is over, so its indices stay valid; a hit not marked as
    // executed stays for the next frame.
    std::erase_if(_damagesToDeal, [](const std::unique_ptr<Damage>& d) { return d->IsExecuted(); });
}
