#pragma once
// Turns the window's SDL events into the game's input. The mouse is the first touch
// (id 0): pressing the left button begins it, dragging moves it, releasing ends it. Real
// touches (a touch screen) are touches 1 and up, each keeping its id while it is down.
// Mouse events SDL makes up from touches are left out, so a finger counts once.
//
// Keys: Esc closes the window, F1 toggles the frame overlay; S, Space, Enter, the arrows
// and Backspace go to the game. Losing the window's focus lifts the mouse touch and tells
// the game it lost focus; minimising sends it to the background.
#include "engine/core/Math.h"

#include <SDL.h>

#include <map>

namespace vz {

class Runtime;

enum class WindowAction { None, Quit, ToggleOverlay, Resized };

// What a pass over SDL's queue asks of the window.
struct WindowRequests {
    bool quit = false;
    bool resized = false;
    int overlayToggles = 0;
};

class WindowInput {
public:
    static constexpr int kMouseTouch = 0;

    explicit WindowInput(Runtime& runtime) : _runtime(runtime) {}

    // The window's size in the points mouse positions are given in.
    void SetWindowSize(Vec2 points) { _windowSize = points; }
    WindowAction Handle(const SDL_Event& event);
    // Every event SDL has queued.
    WindowRequests PumpEvents();

private:
    void Mouse(const SDL_Event& e);
    void Finger(const SDL_Event& e);
    WindowAction Key(const SDL_KeyboardEvent& e);
    WindowAction Window(const SDL_WindowEvent& e);
    void LiftMouse();

    Runtime& _runtime;
    Vec2 _windowSize{540.f, 960.f};
    bool _mouseDown = false;
    bool _pressTakenByAd = false;
    bool _minimized = false;
    std::map<SDL_FingerID, int> _fingers;   // SDL's finger → the game's touch id
};

} // namespace vz
