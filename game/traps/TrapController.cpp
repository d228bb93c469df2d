#include "game/traps/TrapController.h"

#include "engine/physics/Collider.h"
#include "game/core/GameConfiguration.h"
#include "game/core/InGameEvents.h"
#include "game/core/NeededInstance.h"
#include "game/player/PlayerController.h"

void TrapController::HurtPlayerOnContact(vz::Collider& other, int damage, EntityController& dealer) {
    if (!other.Object().CompareTag("Player")) return;
    if (GameConfiguration::Invincibility()) return;
    if (PlayerController* player = NeededInstance<PlayerController>(dealer)) player->OnTakeDamage(std::make_unique<InstantDamage>(damage), dealer);
}

void TrapController::OnEnabled() {
    _onPlayerDie = InGameEvents::PlayerDie.Connect<&TrapController::DisableTrap>(this);
    _onPuzzleOn = InGameEvents::PuzzleOn.Connect<&TrapController::DisableTrap>(this);
}

void TrapController::DisableTrap() {
    SetEnabled(false);
    StopAllSequences();
}
