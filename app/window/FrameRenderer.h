#pragma once
// Draws one frame of the running game into an SDL renderer: the world as the main camera
// sees it (cleared to its colour), each of its overlay cameras over it in their order
// (over everything the camera before drew), then the user interface, then the overlay
// cameras that see the "UI" layer alone (the interface's 3D effects and the result
// screens' models, which belong over it). The world is filled by the depth-buffered
// rasteriser in memory and copied in as one picture, the cameras over the interface as a
// second one with its clear parts left clear; the interface is drawn by SDL between them. The target may be any size showing the whole screen (the
// window's drawable, or a screenshot twice the screen). Drawing reads the world and
// changes nothing in it.
#include "app/window/DepthRaster.h"
#include "app/window/ScreenMapping.h"
#include "app/window/TextureCache.h"
#include "app/window/UiPainter.h"
#include "app/window/WorldView.h"

#include <SDL.h>

#include <limits>
#include <optional>
#include <string>

namespace vz {

class Camera;
class Runtime;

class FrameRenderer {
public:
    FrameRenderer(SDL_Renderer* renderer, std::string contentFolder);
    ~FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    void Draw(Runtime& runtime, Vec2 targetSize);
    // A few lines of white text on a dark box in the top-left corner (the F1 overlay).
    void DrawOverlay(const std::string& text, Vec2 targetSize);
    // The full-screen ad on show, if any, over everything.
    void DrawAd(Vec2 targetSize);

    // The size the world is drawn at on a target of `targetSize`: the graphics system's world
    // scale of it (the interface is always drawn at the target's own size).
    static Vec2 WorldSize(const Runtime& runtime, Vec2 targetSize);
    // The size of the world's picture in the last frame drawn.
    Vec2 LastWorldSize() const { return {static_cast<float>(_raster.Width()), static_cast<float>(_raster.Height())}; }
    // Whether an overlay camera is drawn over the interface: it sees the "UI" layer alone.
    static bool DrawsOverInterface(const Camera& camera);
    // Triangles of the world in the last frame drawn.
    std::size_t TriangleCount() const { return _triangleCount; }
    TextureCache& Textures() { return _textures; }

private:
    void DrawCamera(Runtime& runtime, const Camera& camera, Vec2 targetSize, bool fog, DepthRaster::Start start);
    // The raster's picture (or its `part`, in raster pixels) stretched over the target.
    void CopyRaster(SDL_Texture*& texture, SDL_BlendMode blend, std::optional<SDL_Rect> part = std::nullopt);
    // The box some screen points cover.
    struct Bounds {
        Vec2 min{std::numeric_limits<float>::max()};
        Vec2 max{std::numeric_limits<float>::lowest()};
        void Add(Vec2 p);
        bool Empty() const { return !(min.x <= max.x && min.y <= max.y); }
        SDL_Rect Pixels(int width, int height) const;
    };

    SDL_Renderer* _renderer;
    TextureCache _textures;
    UiPainter _ui;
    WorldView _world;
    DepthRaster _raster;
    SDL_Texture* _worldTexture = nullptr;
    SDL_Texture* _layerTexture = nullptr;
    std::size_t _triangleCount = 0;
};

} // namespace vz
