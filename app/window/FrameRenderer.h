#pragma once
// Draws one frame of the running game into an SDL renderer (the window's, or a software one
// for a picture): the frame painter (FramePainter.h) on SDL's paint target, with the images
// and texts of its own texture cache.
#include "app/window/FramePainter.h"
#include "app/window/SdlPaintTarget.h"
#include "app/window/TextureCache.h"

#include <SDL.h>

#include <string>

namespace vz {

class Runtime;

class FrameRenderer {
public:
    FrameRenderer(SDL_Renderer* renderer, std::string contentFolder)
        : _textures(renderer, std::move(contentFolder)), _target(renderer, _textures), _painter(_target) {}
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    void Draw(Runtime& runtime, Vec2 targetSize) { _painter.Draw(runtime, targetSize); }
    // A few lines of white text on a dark box in the top-left corner (the F1 overlay).
    void DrawOverlay(const std::string& text, Vec2 targetSize) { _painter.DrawOverlay(text, targetSize); }
    // The full-screen ad on show, if any, over everything.
    void DrawAd(Vec2 targetSize) { _painter.DrawAd(targetSize); }

    // The size of the world's picture in the last frame drawn (the graphics quality's share of
    // the target).
    Vec2 LastWorldSize() const { return _painter.LastWorldSize(); }
    // Triangles of the world in the last frame drawn.
    std::size_t TriangleCount() const { return _painter.TriangleCount(); }
    TextureCache& Textures() { return _textures; }

private:
    TextureCache _textures;
    SdlPaintTarget _target;
    FramePainter _painter;
};

} // namespace vz
