/*
 * SDL's queue is drained once per pass, and what it holds becomes touches, key presses, focus and
 * pause calls on the runtime. Handle sorts an event by type: mouse, finger and key events go to
 * the runtime's InputState, while requests for the window itself come back as a WindowAction,
 * which PumpEvents gathers into one WindowRequests. The held state (_mouseDown, _pressTakenByAd,
 * _minimized, _fingers) pairs a beginning with its end, so a release or restore without its start
 * does nothing. SetWindowSize must follow a resize, or mouse positions are scaled by the old size.
 */
#include "app/window/WindowInput.h"

#include "app/window/AdOverlay.h"

#include "app/window/ScreenMapping.h"
#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"

#include <algorithm>

namespace vz {

WindowRequests WindowInput::PumpEvents() {
    WindowRequests out;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (Handle(e)) {
        // A quit does not end the pass: the events queued behind it are still handled.
        case WindowAction::Quit: out.quit = true; break;
        case WindowAction::Resized: out.resized = true; break;
        // Counted rather than flagged, because two presses in one pass cancel each other out.
        case WindowAction::ToggleOverlay: ++out.overlayToggles; break;
        case WindowAction::None: break;
        }
    }
    return out;
}

WindowAction WindowInput::Handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT: return WindowAction::Quit;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: Mouse(e); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: Finger(e); break;
    case SDL_KEYDOWN: return Key(e.key);
    case SDL_WINDOWEVENT: return Window(e.window);
    default: break;
    }
    return WindowAction::None;
}

void WindowInput::Mouse(const SDL_Event& e) {
    InputState& input = _runtime.GetInput();
    const Vec2 screen = input.ScreenSize();
    if (e.type == SDL_MOUSEMOTION) {
        // Movement with no press held is plain hovering, which a touch screen does not have.
        if (e.motion.which == SDL_TOUCH_MOUSEID || !_mouseDown) return;
        input.TouchMove(kMouseTouch, WindowToScreen({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}, _windowSize, screen));
        return;
    }
    const SDL_MouseButtonEvent& b = e.button;
    if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) return;
    const Vec2 at = WindowToScreen({static_cast<float>(b.x), static_cast<float>(b.y)}, _windowSize, screen);
    // A full-screen ad covers the game: its presses go to the ad.
    if (e.type == SDL_MOUSEBUTTONDOWN && !_mouseDown && AdOverlay::Showing()) {
        // The ad takes its point scaled straight from window to screen, with y counted from the
        // top as SDL gives it. In a 540 by 960 window over a 1080 by 1920 screen, (270, 240)
        // becomes (540, 480). The lower bound of 1 keeps an empty window size from dividing by
        // zero.
        const Vec2 target{b.x * screen.x / std::max(1.f, _windowSize.x), b.y * screen.y / std::max(1.f, _windowSize.y)};
        _pressTakenByAd = AdOverlay::Press(target, screen);
        // A press the ad does not take falls through and begins an ordinary touch.
        if (_pressTakenByAd) return;
    }
    // The release of a press the ad took ends here. The flag must be cleared, or the release of a
    // later press on the game would be swallowed and its touch left down.
    if (e.type == SDL_MOUSEBUTTONUP && _pressTakenByAd) {
        _pressTakenByAd = false;
        return;
    }
    if (e.type == SDL_MOUSEBUTTONDOWN && !_mouseDown) {
        _mouseDown = true;
        input.TouchDown(kMouseTouch, at);
    } else if (e.type == SDL_MOUSEBUTTONUP && _mouseDown) {
        _mouseDown = false;
        input.TouchUp(kMouseTouch, at);
    }
}

void WindowInput::Finger(const SDL_Event& e) {
    InputState& input = _runtime.GetInput();
    const SDL_TouchFingerEvent& f = e.tfinger;
    // SDL gives finger positions as fractions of the window, so the window's size in points plays
    // no part here.
    const Vec2 at = NormalizedToScreen({f.x, f.y}, input.ScreenSize());
    auto it = _fingers.find(f.fingerId);
    if (e.type == SDL_FINGERDOWN) {
        // A second down for a finger already held would begin its touch twice.
        if (it != _fingers.end()) return;
        // The lowest id no finger holds, from 1 (0 is the mouse).
        auto taken = [&](int id) {
            return std::any_of(_fingers.begin(), _fingers.end(), [&](const auto& held) { return held.second == id; });
        };
        // Ids are reused: with 1 and 3 held, a new finger gets 2.
        int id = 1;
        while (taken(id)) ++id;
        _fingers.emplace(f.fingerId, id);
        input.TouchDown(id, at);
        return;
    }
    // A move or lift whose beginning was not seen has no touch to act on.
    if (it == _fingers.end()) return;
    if (e.type == SDL_FINGERMOTION) {
        input.TouchMove(it->second, at);
    } else {
        input.TouchUp(it->second, at);
        // Erased after TouchUp, which still reads the id through the iterator; from here the id is
        // free for another finger.
        _fingers.erase(it);
    }
}

WindowAction WindowInput::Key(const SDL_KeyboardEvent& e) {
    // A key held down reaches the game as one press, and F1 held down toggles the overlay once.
    if (e.repeat) return WindowAction::None;
    InputState& input = _runtime.GetInput();
    switch (e.keysym.sym) {
    case SDLK_ESCAPE: return WindowAction::Quit;
    case SDLK_F1: return WindowAction::ToggleOverlay;
    case SDLK_s: input.KeyDown(vz::Key::S); break;
    case SDLK_SPACE: input.KeyDown(vz::Key::Space); break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: input.KeyDown(vz::Key::Enter); break;
    case SDLK_LEFT: input.KeyDown(vz::Key::Left); break;
    case SDLK_RIGHT: input.KeyDown(vz::Key::Right); break;
    case SDLK_UP: input.KeyDown(vz::Key::Up); break;
    case SDLK_DOWN: input.KeyDown(vz::Key::Down); break;
    case SDLK_BACKSPACE: input.KeyDown(vz::Key::Backspace); break;
    default: break;
    }
    return WindowAction::None;
}

WindowAction WindowInput::Window(const SDL_WindowEvent& e) {
    switch (e.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: return WindowAction::Resized;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        LiftMouse();
        _runtime.SetFocus(false);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: _runtime.SetFocus(true); break;
    case SDL_WINDOWEVENT_MINIMIZED:
        // The game is told only when the state changes. SDL also reports a restore when a
        // maximised window goes back to its normal size, and that must not resume a game that was
        // not paused.
        if (!_minimized) _runtime.SetAppPaused(true);
        _minimized = true;
        break;
    case SDL_WINDOWEVENT_RESTORED:
        if (_minimized) _runtime.SetAppPaused(false);
        _minimized = false;
        break;
    default: break;
    }
    return WindowAction::None;
}

void WindowInput::LiftMouse() {
    // The touch is cancelled, not ended, so it does not count as a release at that place. With
    // _mouseDown cleared, a button release that arrives later is ignored.
    if (!_mouseDown) return;
    _mouseDown = false;
    _runtime.GetInput().TouchCancel(kMouseTouch);
}

} // namespace vz
