#pragma once
// The three kinds of pixel the window deals in:
//   window points   what SDL reports for the mouse: origin top-left, y down, possibly
//                   fewer than the drawable pixels on a high-density screen
//   screen pixels   what the game reads (InputState): origin bottom-left, y up
//   target pixels   what is drawn into (the window's drawable, or a screenshot image
//                   `scale` times the screen): origin top-left, y down
// A mouse position names a pixel cell; the game gets the cell's centre.
#include "engine/core/Math.h"

namespace vz {

inline Vec2 WindowToScreen(Vec2 window, Vec2 windowSize, Vec2 screenSize) {
    const float sx = windowSize.x > 0.f ? screenSize.x / windowSize.x : 1.f;
    const float sy = windowSize.y > 0.f ? screenSize.y / windowSize.y : 1.f;
    return {(window.x + 0.5f) * sx, screenSize.y - (window.y + 0.5f) * sy};
}

// A touch position SDL gives as a fraction of the window (0 … 1 from the top-left).
inline Vec2 NormalizedToScreen(Vec2 fraction, Vec2 screenSize) {
    return {fraction.x * screenSize.x, (1.f - fraction.y) * screenSize.y};
}

// Screen pixels → target pixels, for a target of any size showing the whole screen.
struct TargetMapping {
    Vec2 screen{1.f};
    Vec2 target{1.f};

    Vec2 Scale() const { return {screen.x > 0.f ? target.x / screen.x : 1.f, screen.y > 0.f ? target.y / screen.y : 1.f}; }
    Vec2 ToTarget(Vec2 s) const {
        const Vec2 k = Scale();
        return {s.x * k.x, target.y - s.y * k.y};
    }
    Vec2 ToScreen(Vec2 t) const {
        const Vec2 k = Scale();
        return {t.x / k.x, (target.y - t.y) / k.y};
    }
};

} // namespace vz
