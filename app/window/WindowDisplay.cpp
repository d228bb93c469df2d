/*
 * Draws the running game afresh at a multiple of its screen size, saves the picture as a PNG and
 * logs how it went.
 */
#include "app/window/WindowDisplay.h"

#include "app/window/FrameCapture.h"
#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"
#include "platform/Log.h"

#include <algorithm>

namespace vz {

void WindowDisplay::SaveScreenshot(const std::string& path, int scale) {
    const Vec2 screen = _runtime.GetInput().ScreenSize();
    // A scale of 0 or less counts as 1. At scale 2 a 540 by 960 screen gives a picture of 1080 by
    // 1920.
    const int s = std::max(1, scale);
    const RgbaImage image = CaptureFrame(_runtime, static_cast<int>(screen.x) * s, static_cast<int>(screen.y) * s);
    std::string error;
    if (!SavePng(image, path, error)) Log::Error("The screenshot was not saved: {}", error);
    else Log::Info("Screenshot saved to {}", path);
}

} // namespace vz
