/*
 * Starts a character with full lives and looks up its damage queue, again on request while the
 * reference is empty.
 */
#include "game/player/CharacterParameters.h"

#include "game/player/DamageControl.h"

void CharacterParameters::OnBeforeFirstFrame() {
    _currentHp = _maxHp;
    _damageControl = GetComponent<DamageControl>();
}

DamageControl* CharacterParameters::GetDamageControl() {
    if (!_damageControl) _damageControl = GetComponent<DamageControl>();
    return _damageControl.Get();
}
