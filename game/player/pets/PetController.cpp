/*
 * Decides at creation whether the room keeps its pet, then copies the designer's speeds to the
 * movement component each frame. The movement starts with speeds of zero and gets its real ones
 * from here.
 */
#include "game/player/pets/PetController.h"

#include "engine/scene/Objects.h"
#include "game/core/PersistentInstance.h"
#include "game/core/PlayerData.h"
#include "game/player/pets/MovePetCharacter.h"
#include "game/player/pets/PetParameters.h"
#include "platform/Transcript.h"

void PetController::Describe(vz::Schema<PetController>& s) {
    s.Field("_movePetCharacter", &PetController::_movePetCharacter)
        .Field("_petParameters", &PetController::_petParameters)
        .Field("_petParent", &PetController::_petParent);
}

void PetController::OnCreated() {
    if (PlayerData::PetEnabled() <= 0) {
        vz::Objects::Destroy(&Object());
        // Leaves before the claim, so a holder being removed never becomes `Instance`.
        return;
    }
    // The record is written when the claim succeeds and a transcript is being kept.
    if (ClaimPersistentInstance(Instance, *this) && vz::Transcript::Enabled())
        vz::Transcript::Record("pet", {{"object", Object().Name()}, {"pet", PlayerData::SelectedPetType()}});
}

void PetController::OnFrame() {
    MovePetCharacter* move = _movePetCharacter.Get();
    const PetParameters* parameters = _petParameters.Get();
    if (!move || !parameters) return;
    // The parameters win: a speed set straight on the movement is overwritten at the next frame,
    // and a change to the parameters reaches the pet without a restart.
    if (move->MovementSpeed() != parameters->MovementSpeed()) move->SetMovementSpeed(parameters->MovementSpeed());
    if (move->RotationSpeed() != parameters->RotationSpeed()) move->SetRotationSpeed(parameters->RotationSpeed());
    if (move->MoveToClusterSpeed() != parameters->MoveToClusterSpeed()) move->SetMoveToClusterSpeed(parameters->MoveToClusterSpeed());
}
