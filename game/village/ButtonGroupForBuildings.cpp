/*
 * Scrolls a button strip sideways in steps. Each MoveScroll event from the second on shifts a
 * target x to the left by one step, and OnFrame brings the strip toward that target until it is
 * near enough. The step is measured once, before the first frame.
 */
#include "game/village/ButtonGroupForBuildings.h"

#include "engine/scene/WarnOnce.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/village/BuildingGameEvents.h"

#include <cmath>

namespace {
// Close enough to the next sector's place to stop.
constexpr float kArrived = 3.f;
} // namespace

void ButtonGroupForBuildings::OnEnabled() {
    _onMoveScroll = BuildingGameEvents::MoveScroll.Connect<&ButtonGroupForBuildings::OnMoveScroll>(this);
}

void ButtonGroupForBuildings::OnBeforeFirstFrame() {
    _currentSector = 0;
    _widthOfViewport = (_viewport ? _viewport->Size().x : 0.f) + _widthOffset;
    _widthOfContent = _buttonGroup ? _buttonGroup->AnchoredPosition().x : 0.f;
}

void ButtonGroupForBuildings::OnMoveScroll() {
    ++_currentSector;
    if (_currentSector < 2) return;   // the first sector is the one in view
    if (!_buttonGroup) {
        vz::WarnOncePerScene(*this, "strip", "ButtonGroupForBuildings {}: no strip to scroll", Name());
        return;
    }
    // The target moves on from the last target, not from where the strip is, so events during a
    // scroll add up: from 0 with a step of 850 it goes to -850, then -1700.
    _widthOfContent -= _widthOfViewport;
    _posToMove = _buttonGroup->AnchoredPosition();
    _move = true;
}

void ButtonGroupForBuildings::OnFrame() {
    if (!_move || !_buttonGroup) return;
    if (_speed <= 0.f) {
        vz::WarnOncePerScene(*this, "speed", "ButtonGroupForBuildings {}: a scroll speed of {} never arrives; the strip is put there at once",
                             Name(), _speed);
        _posToMove.x = _widthOfContent;
    } else {
        const float step = _speed * vz::Time::DeltaTime();
        const float left = _widthOfContent - _posToMove.x;
        // The last step is cut to the distance left, so the strip can't overshoot and swing back.
        _posToMove.x += std::fabs(left) <= step ? left : std::copysign(step, left);
    }
    _buttonGroup->SetAnchoredPosition(_posToMove);
    if (std::fabs(_widthOfContent - _posToMove.x) <= kArrived) _move = false;
}
