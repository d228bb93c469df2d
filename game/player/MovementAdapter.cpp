/*
 * Picks the movement component that matches the stored scheme before the first frame, and switches
 * schemes on request. Both routes end in Use, which hands the component to the player controller
 * and records the active type that MoveOnPath reads at scene load.
 */
#include "game/player/MovementAdapter.h"

#include "game/core/PlayerData.h"
#include "game/player/PlayerController.h"
#include "platform/Log.h"

void MovementAdapter::OnBeforeFirstFrame() {
    const int stored = PlayerData::SelectedMovement();
    for (const MovementData& d : _movementData)
        if (static_cast<int>(d.MovementType()) == stored) {
            AdaptMovementType(d.MovementType());
            return;
        }
    // The grid scheme is preferred, then the first entry. Calling Use directly leaves the stored
    // value unchanged, whereas AdaptMovementType would overwrite it.
    const MovementData* fallback = nullptr;
    for (const MovementData& d : _movementData)
        if (d.MovementType() == Enumerations::MovementType::GRID_MOVE) {
            fallback = &d;
            break;
        }
    if (!fallback && !_movementData.empty()) fallback = &_movementData.front();
    if (!fallback) {
        vz::Log::Error("The heroine has no movement component for any scheme");
        return;
    }
    vz::Log::Warning("Stored movement type {} has no movement component; the heroine uses {}", stored, vz::EnumName(fallback->MovementType()));
    Use(*fallback);
}

bool MovementAdapter::AdaptMovementType(Enumerations::MovementType movementType) {
    for (const MovementData& d : _movementData)
        if (d.MovementType() == movementType) {
            Use(d);
            PlayerData::SetSelectedMovement(static_cast<int>(movementType));
            return true;
        }
    return false;
}

void MovementAdapter::Use(const MovementData& entry) {
    MoveCharacter* component = entry.GetMoveCharacter();
    MoveCharacter* previous = _active.Get();
    if (PlayerController* controller = _playerController.Get()) {
        controller->SetMoveCharacter(component);
        if (component) component->SetEnabled(true);
        // Choosing the active scheme again must not disable the component that was just enabled.
        if (previous && previous != component) previous->SetEnabled(false);
    }
    _active = component;
    _activeType = entry.MovementType();
    // From here on MoveOnPath takes its scheme from ActiveType instead of the stored value.
    _adapted = true;
}
