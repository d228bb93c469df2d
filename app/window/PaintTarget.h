#pragma once
// What the frame is drawn with. The frame painter (FramePainter) and the interface painter
// (UiPainter) say what goes where; a paint target does the drawing:
//
//   SdlPaintTarget      the window and the screenshots: SDL's renderer, its textures and fonts
//   MemoryPaintTarget   the page in a browser: a picture in memory, with images and texts from
//                       a source of pictures
//
// Coordinates are target pixels (origin top-left, y down). Every colour is blended over what
// is there by its alpha; a texture is tinted by the colour it is drawn with.
#include "app/window/RgbaImage.h"
#include "engine/core/Math.h"

#include <string>

namespace vz {

enum class TextAlign { Left, Center, Right };

// A box of whole pixels.
struct PaintRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool Contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
};

// The part of two boxes inside both; false when they do not meet.
bool Intersect(const PaintRect& a, const PaintRect& b, PaintRect& both);

// The target's pixels that the `part` of a picture of `width` × `height` covers when the
// picture is stretched over a target of `targetSize`: whole pixels round it.
PaintRect StretchedPart(const PaintRect& part, int width, int height, Vec2 targetSize);

// Content files name images by paths inside the content folder: nothing absolute, no way up.
bool InsideContentFolder(const std::string& path);

// A box of fractional pixels.
struct PaintBox {
    float x = 0.f, y = 0.f, w = 0.f, h = 0.f;
};

// A picture a target can draw: an image of the content folder or a text it set. It belongs
// to the target that made it, and lives as long as the target keeps it (a text at least to
// the end of the frame).
struct PaintTexture {
    int width = 0;
    int height = 0;
};

class IPaintTarget {
public:
    virtual ~IPaintTarget() = default;

    // An image file relative to the content folder; null when it cannot be used (told once
    // in the log: missing, not an image, or outside the content folder).
    virtual const PaintTexture* Image(const std::string& path) = 0;
    // A text set in the UI font, `pixelSize` high, wrapped at `wrapWidth` pixels (0: never),
    // white, to be tinted; null for an empty or invisible text or without a font.
    virtual const PaintTexture* Text(const std::string& text, int pixelSize, int wrapWidth, TextAlign align) = 0;

    // What follows is drawn inside `clip` only (null: everywhere).
    virtual void SetClip(const PaintRect* clip) = 0;
    virtual void Fill(const PaintBox& box, Rgba8 color) = 0;
    // The `from` part of a texture (its pixels, from its top-left) stretched over `to`.
    virtual void Copy(const PaintTexture& texture, const PaintRect& from, const PaintBox& to, Rgba8 tint) = 0;
    // Four corners as two triangles (0, 1, 2) and (0, 2, 3), with the texture's coordinates
    // (0 … 1 from its top-left) at each; without a texture, the colour alone.
    virtual void Quad(const PaintTexture* texture, const Vec2 at[4], const Vec2 uv[4], Rgba8 color) = 0;
    // Pictures made in memory by the world's rasteriser (`width` × `height`, rows from the
    // top), stretched over the whole target of `targetSize` pixels, smoothly where the sizes
    // differ (the graphics quality draws the world at a share of the target). The world
    // replaces what is there and starts the frame.
    virtual void PutWorld(const Rgba8* pixels, int width, int height, Vec2 targetSize) = 0;
    // A layer over the interface (its colours in straight alpha, clear where nothing is):
    // only its `part` (in the layer's pixels) is blended over what is there, on the target's
    // pixels that part stretches over.
    virtual void LayOver(const Rgba8* pixels, int width, int height, const PaintRect& part, Vec2 targetSize) = 0;
    // The frame is done: texts not drawn for a while may be let go.
    virtual void EndFrame() = 0;
};

} // namespace vz
