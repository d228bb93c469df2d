#include "app/window/WindowDisplay.h"

#include "app/window/FrameCapture.h"
#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"
#include "platform/Log.h"

#include <algorithm>
#include <cmath>

namespace vz {

Vec2 WindowDisplay::ApplyResolution(int width, int height, bool) {
    if (!_window) return _runtime.GetInput().ScreenSize();
    SDL_Rect usable{0, 0, width, height};
    const int display = SDL_GetWindowDisplayIndex(_window);
    if (display >= 0 && SDL_GetDisplayUsableBounds(display, &usable) == 0) {
        // A phone's resolution is often taller than a desktop: shrink it to fit, keeping its shape.
        const double fit = std::min({1.0, static_cast<double>(usable.w) / width, static_cast<double>(usable.h) / height});
        width = std::max(1, static_cast<int>(std::floor(width * fit)));
        height = std::max(1, static_cast<int>(std::floor(height * fit)));
    }
    // On a high-density screen the drawable has more pixels than the window has points.
    int points = 0, pointsHigh = 0, pixels = 0, pixelsHigh = 0;
    SDL_GetWindowSize(_window, &points, &pointsHigh);
    SDL_Renderer* renderer = SDL_GetRenderer(_window);
    if (!renderer || SDL_GetRendererOutputSize(renderer, &pixels, &pixelsHigh) != 0 || points <= 0 || pointsHigh <= 0) {
        pixels = points = 1;
        pixelsHigh = pointsHigh = 1;
    }
    SDL_SetWindowSize(_window, width, height);
    // The window system may take a moment; the size it settles on comes as a resize event.
    return {static_cast<float>(width) * pixels / points, static_cast<float>(height) * pixelsHigh / pointsHigh};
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
