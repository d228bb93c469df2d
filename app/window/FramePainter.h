#pragma once
// Draws one frame of the running game onto a paint target: the world as the main camera sees
// it (cleared to its colour), each of its overlay cameras over it in their order (over
// everything the camera before drew), then the user interface, then the ad on show. The world
// is filled by the depth-buffered rasteriser in memory and put onto the target as one
// picture. The target may be any size showing the whole screen. Drawing reads the world and
// changes nothing in it. The window (FrameRenderer) and the page (app/web) both draw so.
#include "app/window/DepthRaster.h"
#include "app/window/PaintTarget.h"
#include "app/window/UiPainter.h"
#include "app/window/WorldView.h"

#include <string>

namespace vz {

class Camera;
class Runtime;

class FramePainter {
public:
    explicit FramePainter(IPaintTarget& target, int bands = BandWorkers::DefaultBands())
        : _target(target), _ui(target), _raster(bands) {}

    // The world and the interface (not the ad).
    void Draw(Runtime& runtime, Vec2 targetSize);
    // A few lines of white text on a dark box in the top-left corner (the F1 overlay).
    void DrawOverlay(const std::string& text, Vec2 targetSize);
    // The full-screen ad on show, if any, over everything.
    void DrawAd(Vec2 targetSize);

    // Triangles of the world in the last frame drawn.
    std::size_t TriangleCount() const { return _triangleCount; }

private:
    void DrawCamera(Runtime& runtime, const Camera& camera, Vec2 targetSize, bool fog, DepthRaster::Start start);

    IPaintTarget& _target;
    UiPainter _ui;
    WorldView _world;
    DepthRaster _raster;
    std::size_t _triangleCount = 0;
};

} // namespace vz
