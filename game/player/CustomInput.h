#pragma once
// Touch queries over the first touch of the current frame, as the movement schemes read them.
#include "engine/core/Math.h"

class CustomInput {
public:
    // There is a touch and the first touch has just begun.
    static bool MouseButtonDown();
    // There is at least one touch and the first touch has not ended.
    static bool MouseDown();
    // The first touch ended (or was cancelled) in this frame.
    static bool MouseButtonUp();
    // Screen position of the first touch; (0, 0) without touches.
    static vz::Vec2 MousePosition();
    static int TouchCount();
    // Some finger is still on the screen (a touch that ended this frame no longer counts).
    static bool AnyFingerDown();
};
