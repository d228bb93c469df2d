/*
 * Marks the hit as executed before taking the lives, so it is spent even on a character without
 * parameters.
 */
#include "game/player/Damage.h"

#include "game/player/CharacterController.h"
#include "game/player/CharacterParameters.h"

void InstantDamage::UpdateDamage(CharacterController& character) {
    if (IsExecuted()) return;
    SetIsExecuted(true);
    if (CharacterParameters* p = character.GetCharacterParameters()) p->SetCurrentHp(p->CurrentHp() - _damage);
}
