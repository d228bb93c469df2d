#pragma once
// Touch, pointer and key input, as one snapshot per frame that every reader sees the same.
// The runner's script, tests and the window feed events; the snapshot is taken at the
// start of each frame. A touch that begins and ends between two frames is still seen as
// began in one frame and ended in the next, so no tap is lost.
#include "engine/core/Math.h"

#include <deque>
#include <string>
#include <vector>

namespace vz {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0.f};          // screen pixels, origin bottom-left
    Vec2 deltaPosition{0.f};
};

enum class Key { None, Escape, S, F1, Space, Enter, Left, Right, Up, Down, Backspace };

class InputState {
public:
    // ---- feeding (between frames)
    void TouchDown(int id, Vec2 position);
    void TouchMove(int id, Vec2 position);
    void TouchUp(int id, Vec2 position);
    void TouchCancel(int id);
    void KeyDown(Key key);
    void ClearFeed();

    // ---- the snapshot of this frame
    void BeginFrame();
    const std::vector<Touch>& Touches() const { return _touches; }
    int TouchCount() const { return static_cast<int>(_touches.size()); }
    const Touch* FirstTouch() const { return _touches.empty() ? nullptr : &_touches.front(); }
    // The primary pointer: the first touch.
    bool PointerPressedThisFrame() const { return _pointerPressed; }
    bool PointerHeld() const { return _pointerHeld; }
    bool PointerReleasedThisFrame() const { return _pointerReleased; }
    Vec2 PointerPosition() const { return _pointerPosition; }
    bool KeyPressed(Key key) const;

    // Screen size in pixels (the window sets it; headless it is the UI reference size).
    Vec2 ScreenSize() const { return _screenSize; }
    void SetScreenSize(Vec2 size) { _screenSize = size; }

private:
    enum class EventKind { Down, Move, Up, Cancel, Key };
    struct Event {
        EventKind kind;
        int id;
        Vec2 position;
        Key key;
    };
    std::deque<Event> _feed;
    std::vector<Touch> _touches;
    std::vector<Key> _keys;
    bool _pointerPressed = false;
    bool _pointerHeld = false;
    bool _pointerReleased = false;
    Vec2 _pointerPosition{0.f};
    Vec2 _screenSize{1080.f, 1920.f};
};

// The input of the running game.
class Input {
public:
    static const std::vector<Touch>& Touches();
    static int TouchCount();
    static const Touch* FirstTouch();
    static bool PointerPressedThisFrame();
    static bool PointerHeld();
    static bool PointerReleasedThisFrame();
    static Vec2 PointerPosition();
    static bool KeyPressed(Key key);
    static Vec2 ScreenSize();
};

} // namespace vz
