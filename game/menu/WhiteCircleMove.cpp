/*
 * StartCircleMove picks the next target and raises a flag; OnFrame moves the dot while the flag is
 * up and drops it on arrival, or when the dot or point is missing.
 */
#include "game/menu/WhiteCircleMove.h"

#include "engine/time/Time.h"

void WhiteCircleMove::StartCircleMove() {
    // With 3 points the index stops at 2.
    if (_nextCirclePosition + 1 >= static_cast<int>(_backgroundPoint.size())) return;
    ++_nextCirclePosition;
    _startMove = true;
}

void WhiteCircleMove::OnFrame() {
    if (!_startMove) return;
    vz::SceneObject* dot = _whiteCircle.Get();
    vz::SceneObject* point = _backgroundPoint[static_cast<std::size_t>(_nextCirclePosition)].Get();
    if (!dot || !point) {
        _startMove = false;
        return;
    }
    dot->SetPosition(vz::MoveTowards(dot->Position(), point->Position(), _moveSpeed * vz::Time::DeltaTime()));
    if (dot->Position() == point->Position()) _startMove = false;
}
