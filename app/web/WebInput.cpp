/*
 * Turns the page's pointer events into the game's touches, after offering a new press to a showing
 * ad. Pointer converts the position, then follows either the single mouse flag or the map of held
 * fingers, so a move or release counts only after a Down that reached the game. LiftAll cancels
 * whatever is still held.
 */
#include "app/web/WebInput.h"

#include "app/window/AdOverlay.h"
#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"

#include <algorithm>
#include <cmath>

namespace vz {

namespace {
constexpr int kMouseTouch = 0;
} // namespace

void WebInput::Pointer(Phase phase, int pointerId, bool mouse, Vec2 at) {
    InputState& input = _runtime.GetInput();
    const Vec2 screen = input.ScreenSize();
    // The device pixel under the pointer (the canvas shows the screen's pixels), from the top-left.
    const Vec2 target{std::floor(at.x * screen.x / std::max(1.f, _canvas.x)), std::floor(at.y * screen.y / std::max(1.f, _canvas.y))};
    // The game's y runs upwards, so the row is flipped about the screen height. With a 400 x 800
    // canvas on an 800 x 1600 screen, (10.3, 20.7) is pixel (20, 41) and becomes (20.5, 1558.5).
    const Vec2 position{target.x + 0.5f, screen.y - (target.y + 0.5f)};
    // A mouse already held when the ad appears is not offered to it, so its release still ends the
    // touch the game knows.
    if (phase == Phase::Down && AdOverlay::Showing() && (!mouse || !_mouseDown)) {
        if (AdOverlay::Press(target, screen)) {
            if (mouse) _pressTakenByAd = true;
            return;
        }
    }
    if (mouse) {
        if (phase == Phase::Up && _pressTakenByAd) {
            _pressTakenByAd = false;
            return;
        }
        if (phase == Phase::Down && !_mouseDown) {
            _mouseDown = true;
            input.TouchDown(kMouseTouch, position);
        } else if (phase == Phase::Move && _mouseDown) {
            input.TouchMove(kMouseTouch, position);
        } else if (phase == Phase::Up && _mouseDown) {
            _mouseDown = false;
            input.TouchUp(kMouseTouch, position);
        } else if (phase == Phase::Cancel && _mouseDown) {
            _mouseDown = false;
            input.TouchCancel(kMouseTouch);
        }
        return;
    }
    auto it = _fingers.find(pointerId);
    if (phase == Phase::Down) {
        if (it != _fingers.end()) return;
        // The lowest id no finger holds, from 1 (0 is the mouse).
        int id = 1;
        while (std::any_of(_fingers.begin(), _fingers.end(), [&](const auto& held) { return held.second == id; })) ++id;
        _fingers.emplace(pointerId, id);
        input.TouchDown(id, position);
        return;
    }
    // Also drops the moves and the release of a finger whose press the ad took, as it was never
    // entered in the map.
    if (it == _fingers.end()) return;
    if (phase == Phase::Move) {
        input.TouchMove(it->second, position);
        return;
    }
    if (phase == Phase::Up) input.TouchUp(it->second, position);
    else input.TouchCancel(it->second);
    _fingers.erase(it);
}

void WebInput::LiftAll() {
    InputState& input = _runtime.GetInput();
    if (_mouseDown) input.TouchCancel(kMouseTouch);
    _mouseDown = false;
    _pressTakenByAd = false;
    for (const auto& [pointer, touch] : _fingers) input.TouchCancel(touch);
    _fingers.clear();
}

} // namespace vz
