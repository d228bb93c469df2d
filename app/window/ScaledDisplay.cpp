/*
 * Turns an asked resolution into a scale for the world alone, and answers the screen size
 * unchanged.
 */
#include "app/window/ScaledDisplay.h"

#include "engine/graphics/GraphicsSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"

#include <algorithm>

namespace vz {

float ScaledDisplay::WorldScaleFor(Vec2 screen, int width, int height) {
    if (!(screen.x > 0.f) || !(screen.y > 0.f) || width <= 0 || height <= 0) return 1.f;
    // The tighter side wins: 1280 × 720 on a 1920 × 1200 screen gives min(1, 0.667, 0.6) = 0.6.
    return std::min({1.f, static_cast<float>(width) / screen.x, static_cast<float>(height) / screen.y});
}

Vec2 ScaledDisplay::ApplyResolution(int width, int height, bool) {
    const Vec2 screen = _runtime.GetInput().ScreenSize();
    if (auto* graphics = _runtime.GetSystem<GraphicsSystem>()) graphics->SetWorldScale(WorldScaleFor(screen, width, height));
    return screen;
}

} // namespace vz
