#pragma once
// Draws one frame of the running game onto a paint target: the world as the main camera sees
// it (cleared to its colour), each of its overlay cameras over it in their order (over
// everything the camera before drew), then the user interface, then the overlay cameras that
// see the "UI" layer alone (the interface's 3D effects and the result screens' models, which
// belong over it), then the ad on show. The world is filled by the depth-buffered rasteriser
// in memory at the graphics system's share of the target (the graphics quality) and put onto
// the target as one picture stretched over it; the cameras over the interface as a second one
// with its clear parts left clear. The interface is always drawn at the target's own size.
// The target may be any size showing the whole screen. Drawing reads the world and changes
// nothing in it. The window (FrameRenderer) and the page (app/web) both draw so.
#include "app/window/DepthRaster.h"
#include "app/window/PaintTarget.h"
#include "app/window/UiPainter.h"
#include "app/window/WorldView.h"

#include <limits>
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

    // The size the world is drawn at on a target of `targetSize`: the graphics system's world
    // scale of it, at least a pixel each way.
    static Vec2 WorldSize(const Runtime& runtime, Vec2 targetSize);
    // Whether an overlay camera is drawn over the interface: it sees the "UI" layer alone.
    static bool DrawsOverInterface(const Camera& camera);
    // The size of the world's picture in the last frame drawn.
    Vec2 LastWorldSize() const { return {static_cast<float>(_raster.Width()), static_cast<float>(_raster.Height())}; }
    // Triangles of the world in the last frame drawn.
    std::size_t TriangleCount() const { return _triangleCount; }

private:
    void DrawCamera(Runtime& runtime, const Camera& camera, Vec2 worldSize, bool fog, DepthRaster::Start start);
    // The box some screen points cover.
    struct Bounds {
        Vec2 min{std::numeric_limits<float>::max()};
        Vec2 max{std::numeric_limits<float>::lowest()};
        void Add(Vec2 p);
        bool Empty() const { return !(min.x <= max.x && min.y <= max.y); }
        // Whole pixels round the box, inside a picture of width × height.
        PaintRect Pixels(int width, int height) const;
    };

    IPaintTarget& _target;
    UiPainter _ui;
    WorldView _world;
    DepthRaster _raster;
    std::size_t _triangleCount = 0;
};

} // namespace vz
