/*
 * Passes a press on a relic's button to the book with the points the bubble travels between;
 * without a bubble point it grows in place.
 */
#include "game/menu/relics/RelicsButton.h"

#include "engine/ui/Image.h"
#include "game/core/NeededInstance.h"
#include "game/menu/relics/RelicsScreenBook.h"

void RelicsButton::OnRelicButtonCick() {
    RelicsScreenBook* book = NeededInstance<RelicsScreenBook>(*this);
    if (!book || book->InfoButtonCliced()) return;
    _startPosition = Object().Position();
    vz::SceneObject* point = _infoBubblePosition.Get();
    _endPosition = point ? point->Position() : _startPosition;
    book->RelicButtonPressed(_relicIcon.Get(), _relicName, _startPosition, _endPosition);
}
