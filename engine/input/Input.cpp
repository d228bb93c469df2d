/*
 * Turns a queue of fed events into one stable snapshot per frame. The feeding methods only append
 * to the queue; BeginFrame ages the previous touches, replays events in order, then derives the
 * pointer flags from the first touch. Events that would hide a phase from readers stay queued for
 * a later frame. The static Input functions forward to the state of the current runtime.
 */
#include "engine/input/Input.h"

#include "engine/scene/Runtime.h"

#include <algorithm>

namespace vz {

void InputState::TouchDown(int id, Vec2 p) { _feed.push_back({EventKind::Down, id, p, Key::None}); }
void InputState::TouchMove(int id, Vec2 p) { _feed.push_back({EventKind::Move, id, p, Key::None}); }
void InputState::TouchUp(int id, Vec2 p) { _feed.push_back({EventKind::Up, id, p, Key::None}); }
void InputState::TouchCancel(int id) { _feed.push_back({EventKind::Cancel, id, {}, Key::None}); }
void InputState::KeyDown(Key key) { _feed.push_back({EventKind::Key, 0, {}, key}); }
void InputState::ClearFeed() { _feed.clear(); }

bool InputState::KeyPressed(Key key) const { return std::find(_keys.begin(), _keys.end(), key) != _keys.end(); }

void InputState::BeginFrame() {
    // Touches that ended last frame are gone; the rest are stationary until moved.
    std::erase_if(_touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled; });
    for (Touch& t : _touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vec2(0.f);
    }
    // A key counts as pressed for a single frame, the one whose BeginFrame took it from the feed.
    _keys.clear();

    auto find = [&](int id) -> Touch* {
        for (Touch& t : _touches)
            if (t.id == id) return &t;
        return nullptr;
    };
    // Stopping at an event leaves it and everything behind it queued, which keeps the order. Down,
    // Up, Down for one id fed together takes three frames: Began, then Ended, then Began again
    // once the ended touch has been erased.
    while (!_feed.empty()) {
        const Event e = _feed.front();
        Touch* t = e.kind == EventKind::Key ? nullptr : find(e.id);
        // A touch that began this frame keeps its end for the next frame.
        if ((e.kind == EventKind::Up || e.kind == EventKind::Cancel) && t && t->phase == TouchPhase::Began) break;
        // A touch that ended this frame begins again only in the next one.
        if (e.kind == EventKind::Down && t) break;
        _feed.pop_front();
        switch (e.kind) {
        case EventKind::Down: _touches.push_back({e.id, TouchPhase::Began, e.position, Vec2(0.f)}); break;
        case EventKind::Move:
            if (t) {
                // Several moves in one frame add up: from x 10 to 15 to 12 gives a delta of 2.
                t->deltaPosition += e.position - t->position;
                t->position = e.position;
                // A touch that moves in its first frame stays Began, otherwise the press would
                // never be reported; the movement still shows in its delta.
                if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
            }
            break;
        case EventKind::Up:
            if (t) {
                t->deltaPosition += e.position - t->position;
                t->position = e.position;
                t->phase = TouchPhase::Ended;
            }
            break;
        case EventKind::Cancel:
            if (t) t->phase = TouchPhase::Cancelled;
            break;
        case EventKind::Key: _keys.push_back(e.key); break;
        }
    }

    const Touch* first = FirstTouch();
    // Touches keep their order, so when the first one ends while another is down, the other
    // becomes the pointer in the next frame: held, but without a press.
    _pointerPressed = first && first->phase == TouchPhase::Began;
    _pointerReleased = first && (first->phase == TouchPhase::Ended || first->phase == TouchPhase::Cancelled);
    _pointerHeld = first && !_pointerReleased;
    // With no touch left, the last position remains readable.
    if (first) _pointerPosition = first->position;
}

namespace {
InputState& State() { return Runtime::Current().GetInput(); }
}

const std::vector<Touch>& Input::Touches() { return State().Touches(); }
int Input::TouchCount() { return State().TouchCount(); }
const Touch* Input::FirstTouch() { return State().FirstTouch(); }
bool Input::PointerPressedThisFrame() { return State().PointerPressedThisFrame(); }
bool Input::PointerHeld() { return State().PointerHeld(); }
bool Input::PointerReleasedThisFrame() { return State().PointerReleasedThisFrame(); }
Vec2 Input::PointerPosition() { return State().PointerPosition(); }
bool Input::KeyPressed(Key key) { return State().KeyPressed(key); }
Vec2 Input::ScreenSize() { return State().ScreenSize(); }

} // namespace vz
