/*
 * Turns contacts into damage for the heroine, stops the trap when she dies or the puzzle opens,
 * and keeps its phase in step with the ground marking.
 */
#include "game/traps/TrapController.h"

#include "engine/physics/Collider.h"
#include "game/core/GameConfiguration.h"
#include "game/core/InGameEvents.h"
#include "game/core/NeededInstance.h"
#include "game/player/PlayerController.h"
#include "platform/Transcript.h"

void TrapController::HurtPlayerOnContact(vz::Collider& other, int damage, EntityController& dealer) {
    if (!other.Object().CompareTag("Player")) return;
    if (GameConfiguration::Invincibility()) return;
    HurtPlayer(damage, dealer);
}

void TrapController::HurtPlayer(int damage, EntityController& dealer) {
    if (PlayerController* player = NeededInstance<PlayerController>(dealer)) player->OnTakeDamage(std::make_unique<InstantDamage>(damage), dealer);
}

void TrapController::OnEnabled() {
    _onPlayerDie = InGameEvents::PlayerDie.Connect<&TrapController::DisableTrap>(this);
    _onPuzzleOn = InGameEvents::PuzzleOn.Connect<&TrapController::DisableTrap>(this);
}

void TrapController::DisableTrap() {
    SetEnabled(false);
    // Sequences are stopped too, so that a timed step still waiting, such as the fire trap's
    // collider switch, does not act on a stopped trap.
    StopAllSequences();
}

void TrapController::SetPhase(TrapPhase phase) {
    // The marking is told even when the phase is unchanged, so a first SAFE reaches it although
    // `_phase` starts as SAFE; the transcript records changes only.
    if (TrapZone* zone = _zone.Get()) zone->Show(phase);
    if (phase == _phase) return;
    _phase = phase;
    if (vz::Transcript::Enabled()) vz::Transcript::Record("trap", {{"object", Object().Name()}, {"phase", std::string(vz::EnumName(phase))}});
}

void TrapController::Warn() {
    // A fire trap's new small flame can start while the last big flame's colliders are still on,
    // and the marking must then stay dangerous.
    if (_phase != TrapPhase::DANGEROUS) SetPhase(TrapPhase::WARNING);
}

void TrapController::CollectReachColliders(std::vector<const vz::Collider*>& out) const {
    for (const vz::Collider* c : Object().GetComponentsInChildren<vz::Collider>(true)) out.push_back(c);
}
