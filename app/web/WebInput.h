#pragma once
// The page's pointer events as the game's touches, the way the window takes its mouse and
// fingers: the mouse is the first touch (id 0) while its main button is held; each finger or
// pen is a touch with id 1 and up, kept while it is down, a lifted one's id going to the next.
// Positions are CSS pixels from the canvas's top-left; the game gets screen pixels (origin
// bottom-left) at the centre of the pixel under the pointer. While an ad covers the game,
// presses go to the ad.
#include "engine/core/Math.h"

#include <map>

namespace vz {

class Runtime;

class WebInput {
public:
    enum class Phase { Down, Move, Up, Cancel };

    explicit WebInput(Runtime& runtime) : _runtime(runtime) {}

    void SetCanvasSize(Vec2 cssPixels) { _canvas = cssPixels; }
    void Pointer(Phase phase, int pointerId, bool mouse, Vec2 at);
    // The page lost the focus: a held mouse is lifted without a click, and every finger.
    void LiftAll();

private:
    Runtime& _runtime;
    Vec2 _canvas{1.f, 1.f};
    bool _mouseDown = false;
    bool _pressTakenByAd = false;
    std::map<int, int> _fingers;   // pointer id → touch id
};

} // namespace vz
