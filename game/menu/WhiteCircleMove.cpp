/*
 * Glides the dot to the point at _nextCirclePosition. StartCircleMove picks the next point and
 * raises _startMove; OnFrame then moves the dot until it stands exactly on that point.
 */
#include "game/menu/WhiteCircleMove.h"

#include "engine/time/Time.h"
#include "platform/Log.h"

void WhiteCircleMove::OnCreated() {
    // Written as a negated test so that a NaN speed is caught too; `<= 0` would let it through.
    if (!(_moveSpeed > 0.f))
        vz::Log::Warning("{}: a speed of {} would never arrive; the dot jumps to each point at once", Object().PathName(), _moveSpeed);
}

void WhiteCircleMove::StartCircleMove() {
    // With four points the index stops at 3. With none, 0 + 1 >= 0 returns as well, so _startMove
    // stays false and OnFrame never indexes an empty list.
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
    // A speed of 0 or less would stand still or move away.
    dot->SetPosition(_moveSpeed > 0.f ? vz::MoveTowards(dot->Position(), point->Position(), _moveSpeed * vz::Time::DeltaTime())
                                      : point->Position());
    if (dot->Position() == point->Position()) _startMove = false;
}
