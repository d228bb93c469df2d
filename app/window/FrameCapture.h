#pragma once
// Pictures of the running game without a display: the frame the window would show now,
// drawn by SDL's software renderer into memory. The screenshot option, the game's own
// screenshots and the tests all take their pictures here.
//
//     RgbaImage shot = CaptureFrame(runtime, 540, 960);
//     auto at = ProjectToPixel(runtime, heroine.Position(), shot.Width(), shot.Height());
//     Rgba8 c = shot.At(int(at->x), int(at->y));
#include "app/window/RgbaImage.h"
#include "engine/core/Math.h"

#include <optional>
#include <string>

namespace vz {

class Runtime;

// The frame as it stands (main camera, its overlays, the UI) at width × height pixels.
// The picture shows the whole screen, so a size twice the screen's is the same frame
// drawn twice as fine. Starts the font and image libraries if nobody has yet.
RgbaImage CaptureFrame(Runtime& runtime, int width, int height);

// Where a world point shows in such a picture (pixels from the top-left; the pixel is
// the floor of each coordinate), seen through the main camera; null without a main
// camera or for a point behind it.
std::optional<Vec2> ProjectToPixel(Runtime& runtime, Vec3 world, int width, int height);

bool SavePng(const RgbaImage& image, const std::string& path, std::string& error);
std::optional<RgbaImage> LoadPng(const std::string& path, std::string& error);

} // namespace vz
