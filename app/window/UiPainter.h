#pragma once
// Draws the user interface over the world: root canvases from the bottom up (canvases a
// camera draws first, overlay canvases last), each tree parents first and siblings in
// order, as the UI is hit. Canvas-group alphas multiply down the tree; images are
// rectangles of their colour or their sprite's image tinted by it (filled left to right
// up to their fill amount); raw images show their texture's rectangle, repeating past 1;
// texts are set in the UI font at their size in canvas units, wrapped to their rectangle
// and placed by their alignment. Everything turns with its transform. A rect mask clips
// its subtree to the screen box around its rectangle. A control's own graphic shows it
// pressed (darker) or disabled (darker, half seen).
#include "app/window/PaintTarget.h"
#include "app/window/ScreenMapping.h"
#include "app/window/RgbaImage.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiRect.h"

#include <optional>
#include <unordered_map>

namespace vz {

class Canvas;
class Image;
class RawImage;
class Runtime;
class SceneObject;
class Text;

class UiPainter {
public:
    explicit UiPainter(IPaintTarget& target) : _target(target) {}
    void Draw(Runtime& runtime, const TargetMapping& mapping);

private:
    struct Clip {
        bool on = false;
        PaintRect rect;
    };
    // A rectangle of an element in its local units, and the part of a texture on it
    // (texture coordinates, top-left origin).
    struct Piece {
        UiRect local;
        float u0 = 0.f, v0 = 0.f, u1 = 1.f, v1 = 1.f;
    };

    void Visit(const SceneObject& object, const GroupState& parent, Clip clip);
    void DrawImage(const Image& image, const UiRect& rect, float alpha);
    void DrawRawImage(const RawImage& image, const UiRect& rect, float alpha);
    void DrawText(const Text& text, const UiRect& rect, float alpha);
    void DrawPiece(const SceneObject& object, const Piece& piece, Rgba8 color, const PaintTexture* texture);
    std::optional<Vec2> ToTarget(const SceneObject& object, Vec2 local) const;
    Rgba8 Tinted(const Graphic& graphic, float r, float g, float b, float a) const;
    void SetClip(const Clip& clip);

    IPaintTarget& _target;
    const Canvas* _canvas = nullptr;
    TargetMapping _map;
    std::unordered_map<const Graphic*, SelectionState> _states;
};

} // namespace vz
