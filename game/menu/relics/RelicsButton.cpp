/*
 * Hands the book this button's picture, name and bubble path, measured at each press. Presses
 * during a bubble swap are dropped; without a bubble point, start and end coincide.
 */
#include "game/menu/relics/RelicsButton.h"

#include "engine/ui/Image.h"
#include "game/menu/relics/RelicsScreenBook.h"

void RelicsButton::OnRelicButtonCick() {
    RelicsScreenBook* book = RelicsScreenBook::Instance.Get();
    if (!book || book->InfoButtonCliced()) return;
    _startPosition = Object().Position();
    vz::SceneObject* point = _infoBubblePosition.Get();
    _endPosition = point ? point->Position() : _startPosition;
    book->RelicButtonPressed(_relicIcon.Get(), _relicName, _startPosition, _endPosition);
}
