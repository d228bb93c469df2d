/*
 * Keeps a parameters reference that is already set and looks one up only when it is empty.
 */
#include "game/player/CharacterController.h"

void CharacterController::OnCreated() {
    if (!_characterParameters) _characterParameters = GetComponent<CharacterParameters>();
}
