#include "app/window/WindowDisplay.h"

#include "app/window/FrameCapture.h"
#include "engine/graphics/GraphicsSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"
#include "platform/Log.h"

#include <algorithm>

namespace vz {

float WindowDisplay::WorldScaleFor(Vec2 screen, int width, int height) {
    if (!(screen.x > 0.f) || !(screen.y > 0.f) || width <= 0 || height <= 0) return 1.f;
    return std::min({1.f, static_cast<float>(width) / screen.x, static_cast<float>(height) / screen.y});
}

Vec2 WindowDisplay::ApplyResolution(int width, int height, bool) {
    const Vec2 screen = _runtime.GetInput().ScreenSize();
    if (auto* graphics = _runtime.GetSystem<GraphicsSystem>()) graphics->SetWorldScale(WorldScaleFor(screen, width, height));
    return screen;
}

void WindowDisplay::SaveScreenshot(const std::string& path, int scale) {
    const Vec2 screen = _runtime.GetInput().ScreenSize();
    const int s = std::max(1, scale);
    const RgbaImage image = CaptureFrame(_runtime, static_cast<int>(screen.x) * s, static_cast<int>(screen.y) * s);
    std::string error;
    if (!SavePng(image, path, error)) Log::Error("The screenshot was not saved: {}", error);
    else Log::Info("Screenshot saved to {}", path);
}

} // namespace vz
