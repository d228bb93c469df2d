/*
 * Polls the lock every frame and touches the text only when the count differs from the one last
 * taken.
 */
#include "game/puzzles/lock/LockPuzzleText.h"

#include "engine/ui/Text.h"
#include "game/core/NeededInstance.h"
#include "game/puzzles/lock/LockManager.h"

#include <string>

void LockPuzzleText::OnCreated() {
    if (!Instance) Instance = this;
    // A text assigned through the schema wins over one on the same object.
    if (!_text) _text = GetComponent<vz::Text>();
}

void LockPuzzleText::OnFrame() {
    const LockManager* lock = NeededInstance<LockManager>(*this);
    if (!lock || lock->NumOfTapAreas() == _currentNumForText) return;
    _currentNumForText = lock->NumOfTapAreas();
    if (vz::Text* t = _text.Get()) t->SetText(std::to_string(_currentNumForText));
}
