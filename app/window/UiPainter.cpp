/*
 * Walks the canvases' object trees and turns images, raw images and texts into fills, copies and
 * quads on the paint target. Draw sets up the mapping, the control states and the current canvas,
 * which the other methods read, so they work only during a Draw. Visit hands the group alpha and
 * the clip down the tree, and the three element methods work out a colour, a texture and a
 * rectangle in local units. DrawPiece ends each of these paths: it maps the corners to target
 * pixels and picks the cheapest call that can show them.
 */
#include "app/window/UiPainter.h"

#include "app/window/WorldView.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

namespace vz {

namespace {

// How a control's graphic shows it is held down or cannot be used.
constexpr float kPressedShade = 0.78f;
constexpr float kDisabledAlpha = 0.5f;
// A texture rectangle repeats at most this many times each way.
constexpr int kMaxRepeats = 64;

TextAlign AlignOf(Alignment a) {
    const float x = AlignmentX(a);
    return x < 0.25f ? TextAlign::Left : x > 0.75f ? TextAlign::Right : TextAlign::Center;
}

} // namespace

void UiPainter::Draw(Runtime& runtime, const TargetMapping& mapping) {
    UiSystem* ui = runtime.GetSystem<UiSystem>();
    if (!ui) return;
    _map = mapping;
    // Rebuilt on each Draw, because the keys are plain pointers to graphics that may be gone by
    // the next one. If two controls share a graphic, the one found last decides its look.
    _states.clear();
    for (const Selectable* s : runtime.FindAll<Selectable>())
        if (const Graphic* g = s->TargetGraphic()) _states[g] = s->State();
    std::vector<Canvas*> canvases = ui->Canvases();   // topmost first
    // The list runs topmost first, so it is walked backwards for upper canvases to paint over
    // lower ones.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        _canvas = *it;
        Visit(_canvas->Object(), GroupState{}, Clip{});
    }
    _canvas = nullptr;
    // The last object visited may have left a clip on the target, which would cut whatever is
    // drawn next.
    _target.SetClip(nullptr);
}

// The clip comes by value, so a mask found here narrows it for this object and its children but
// not for its siblings. A disabled canvas hides its whole subtree.
void UiPainter::Visit(const SceneObject& o, const GroupState& parent, Clip clip) {
    if (auto* nested = o.GetComponent<Canvas>(); nested && !nested->Enabled()) return;
    const GroupState state = CanvasGroup::Combine(parent, o);
    const RectTransform* rt = o.GetComponent<RectTransform>();
    if (rt) {
        const UiRect rect = rt->Rect();
        if (auto* mask = o.GetComponent<RectMask>(); mask && mask->Enabled()) {
            // The screen box of the mask's rectangle, inside any mask above it.
            Vec2 lo{1e9f}, hi{-1e9f};
            // All four corners are needed: on a turned element, any of them can be the outermost
            // one.
            for (Vec2 c : {rect.Min(), Vec2{rect.x, rect.y + rect.height}, rect.Max(), Vec2{rect.x + rect.width, rect.y}}) {
                auto p = ToTarget(o, c);
                // Without a place on the target for each corner there is no box to clip to, so the
                // mask's subtree is left out.
                if (!p) return;
                lo = glm::min(lo, *p);
                hi = glm::max(hi, *p);
            }
            // Rounded outward so that partly covered pixels are kept: from 10.3 to 20.2 the box
            // starts at 10 and is 11 wide.
            PaintRect box{static_cast<int>(std::floor(lo.x)), static_cast<int>(std::floor(lo.y)),
                         static_cast<int>(std::ceil(hi.x) - std::floor(lo.x)), static_cast<int>(std::ceil(hi.y) - std::floor(lo.y))};
            if (clip.on) {
                PaintRect both;
                // Nothing inside two masks that do not meet can show, so the children are skipped
                // too.
                if (!Intersect(box, clip.rect, both)) return;
                box = both;
            }
            clip = {true, box};
        }
        // At zero alpha only this object's own graphics are skipped; the children are still
        // visited and combine their own group state.
        if (state.alpha > 0.f) {
            // Set again for each object, since the subtree visited before it may have left a
            // different clip on the target.
            SetClip(clip);
            for (const Behaviour* b : o.Behaviours()) {
                if (!b->Enabled()) continue;
                if (auto* image = dynamic_cast<const Image*>(b)) DrawImage(*image, rect, state.alpha);
                else if (auto* raw = dynamic_cast<const RawImage*>(b)) DrawRawImage(*raw, rect, state.alpha);
                else if (auto* text = dynamic_cast<const Text*>(b)) DrawText(*text, rect, state.alpha);
            }
        }
    }
    for (const SceneObject* c : o.Children())
        if (c->ActiveInHierarchy() && !c->IsDestroyPending()) Visit(*c, state, clip);
}

void UiPainter::SetClip(const Clip& clip) { _target.SetClip(clip.on ? &clip.rect : nullptr); }

std::optional<Vec2> UiPainter::ToTarget(const SceneObject& o, Vec2 local) const {
    // Elements are flat, at z 0 in their own space. The path is local to world, world to screen
    // through the current canvas, then screen to target pixels.
    auto screen = _canvas->WorldToScreen(o.TransformPoint({local.x, local.y, 0.f}));
    if (!screen) return std::nullopt;
    return _map.ToTarget(*screen);
}

// Graphics that no control targets are not in the map and keep their colour. Any state but Normal
// darkens, and Disabled also halves the alpha: 0.8 becomes 0.4.
Rgba8 UiPainter::Tinted(const Graphic& g, float r, float gr, float b, float a) const {
    auto it = _states.find(&g);
    if (it != _states.end() && it->second != SelectionState::Normal) {
        r *= kPressedShade;
        gr *= kPressedShade;
        b *= kPressedShade;
        if (it->second == SelectionState::Disabled) a *= kDisabledAlpha;
    }
    return ToRgba8({r, gr, b, a});
}

void UiPainter::DrawImage(const Image& image, const UiRect& rect, float alpha) {
    const Color c = image.GetColor();
    const SpriteInfo* sprite = image.Sprite().Get();
    const Color look = sprite ? sprite->color : Color::White();
    const Rgba8 rgba = Tinted(image, c.r * look.r, c.g * look.g, c.b * look.b, c.a * look.a * alpha);
    // Leaving before the texture is asked for means an invisible image does not cause a file load.
    if (rgba.a == 0) return;
    const PaintTexture* texture = sprite && !sprite->image.empty() ? _target.Image(sprite->image) : nullptr;
    const float fill = image.FillAmount();
    if (fill <= 0.f) return;
    // The width and the right texture edge shrink together, so the picture is cut off and not
    // squeezed: a 200 wide image at fill 0.25 is 50 wide and shows the left quarter of its
    // texture.
    Piece piece{{rect.x, rect.y, rect.width * fill, rect.height}, 0.f, 0.f, fill, 1.f};
    DrawPiece(image.Object(), piece, rgba, texture);
}

void UiPainter::DrawRawImage(const RawImage& image, const UiRect& rect, float alpha) {
    const Color c = image.GetColor();
    const Rgba8 rgba = Tinted(image, c.r, c.g, c.b, c.a * alpha);
    if (rgba.a == 0) return;
    const PaintTexture* texture = image.Texture().empty() ? nullptr : _target.Image(image.Texture());
    const UiRect uv = image.UvRect();
    // Written as "not greater than zero" so that NaN lands here as well. It also guards the
    // divisions by the uv size below. The piece then covers the whole rectangle with texture
    // coordinates 0 to 1.
    if (!texture || !(uv.width > 0.f) || !(uv.height > 0.f)) {
        DrawPiece(image.Object(), {rect}, rgba, texture);
        return;
    }
    // The texture rectangle may reach past the texture: it repeats, one piece per copy.
    const float u0 = uv.x, u1 = uv.x + uv.width, v0 = uv.y, v1 = uv.y + uv.height;
    const int i0 = static_cast<int>(std::floor(u0)), j0 = static_cast<int>(std::floor(v0));
    // i and j number the copies of the texture: u from -0.5 to 1.5 touches copies -1, 0 and 1. The
    // cap bounds the number of draw calls, and the part of the rectangle past it stays unpainted.
    const int i1 = std::min(i0 + kMaxRepeats, static_cast<int>(std::ceil(u1))), j1 = std::min(j0 + kMaxRepeats, static_cast<int>(std::ceil(v1)));
    auto x = [&](float u) { return rect.x + (u - u0) / uv.width * rect.width; };
    auto y = [&](float v) { return rect.y + (v - v0) / uv.height * rect.height; };
    for (int i = i0; i < i1; ++i)
        for (int j = j0; j < j1; ++j) {
            // Each copy is cut to the part the texture rectangle covers. With u from 0.5 to 1.5 on
            // a rectangle 100 wide, copy 0 fills 0 to 50 with u 0.5 to 1, and copy 1 fills 50 to
            // 100 with u 0 to 0.5.
            const float a = std::max(u0, static_cast<float>(i)), b = std::min(u1, static_cast<float>(i + 1));
            const float lo = std::max(v0, static_cast<float>(j)), hi = std::min(v1, static_cast<float>(j + 1));
            if (b <= a || hi <= lo) continue;
            // Texture rows run from the top; the rectangle's v from the bottom.
            Piece p{UiRect::FromMinMax({x(a), y(lo)}, {x(b), y(hi)}), a - i, 1.f - (hi - j), b - i, 1.f - (lo - j)};
            DrawPiece(image.Object(), p, rgba, texture);
        }
}

void UiPainter::DrawText(const Text& text, const UiRect& rect, float alpha) {
    const Color c = text.GetColor();
    const Rgba8 rgba = Tinted(text, c.r, c.g, c.b, c.a * alpha);
    if (rgba.a == 0 || text.GetText().empty()) return;
    const SceneObject& o = text.Object();
    // Target pixels per local unit, across and up (the element may be turned or scaled).
    auto origin = ToTarget(o, {rect.x, rect.y});
    auto right = ToTarget(o, {rect.x + 1.f, rect.y});
    auto up = ToTarget(o, {rect.x, rect.y + 1.f});
    if (!origin || !right || !up) return;
    const float perX = glm::length(*right - *origin), perY = glm::length(*up - *origin);
    // An element scaled to nothing would make the divisions by perX and perY below fail; NaN is
    // caught too.
    if (!(perX > 0.f) || !(perY > 0.f)) return;
    // The text is rendered at its final pixel size, not stretched afterwards: size 24 at 1.5
    // pixels per unit gives 36.
    const int pixels = static_cast<int>(std::lround(static_cast<float>(text.FontSize()) * perY));
    if (pixels < 2) return;
    // The wrap width is in target pixels, like the font size; 0 asks for no wrapping.
    const int wrap = rect.width > 0.f ? static_cast<int>(std::floor(rect.width * perX)) : 0;
    const Alignment align = text.GetAlignment();
    const PaintTexture* t = _target.Text(text.GetText(), pixels, wrap, AlignOf(align));
    if (!t) return;
    // Back from pixels to local units: a texture 150 wide at 1.5 pixels per unit takes 100 units.
    // Centred in a rectangle 200 wide, it starts 50 in. A text larger than its rectangle gets a
    // negative offset and spills over the edges.
    const float w = static_cast<float>(t->width) / perX, h = static_cast<float>(t->height) / perY;
    const float x = rect.x + (rect.width - w) * AlignmentX(align);
    const float y = rect.y + (rect.height - h) * AlignmentY(align);
    DrawPiece(o, {{x, y, w, h}}, rgba, t);
}

void UiPainter::DrawPiece(const SceneObject& o, const Piece& piece, Rgba8 color, const PaintTexture* texture) {
    const UiRect& r = piece.local;
    // Lower-left, upper-left, upper-right, lower-right, and where each is on the texture.
    const Vec2 local[4] = {r.Min(), {r.x, r.y + r.height}, r.Max(), {r.x + r.width, r.y}};
    // Local y runs up but texture v runs down, so the lower corners take v1 and the upper ones v0.
    const Vec2 uv[4] = {{piece.u0, piece.v1}, {piece.u0, piece.v0}, {piece.u1, piece.v0}, {piece.u1, piece.v1}};
    Vec2 at[4];
    for (int i = 0; i < 4; ++i) {
        auto p = ToTarget(o, local[i]);
        if (!p) return;
        at[i] = *p;
    }
    // Most of the UI stands upright: a plain rectangle or copy is much cheaper than
    // triangles on the software renderer.
    constexpr float kFlat = 1e-3f;
    // The last two tests also rule out mirrored and upside-down pieces, which a plain box cannot
    // show; those go to Quad.
    const bool upright = std::fabs(at[0].x - at[1].x) < kFlat && std::fabs(at[2].x - at[3].x) < kFlat &&
                         std::fabs(at[1].y - at[2].y) < kFlat && std::fabs(at[0].y - at[3].y) < kFlat && at[3].x > at[0].x &&
                         at[0].y > at[1].y;
    if (upright) {
        // Target y grows downward, so the upper-left corner, at[1], is the box's origin and at[3]
        // is its far corner.
        const PaintBox box{at[1].x, at[1].y, at[3].x - at[1].x, at[3].y - at[1].y};
        if (!texture) {
            _target.Fill(box, color);
            return;
        }
        const int w = texture->width, h = texture->height;
        const PaintRect from{static_cast<int>(std::lround(piece.u0 * w)), static_cast<int>(std::lround(piece.v0 * h)),
                             static_cast<int>(std::lround((piece.u1 - piece.u0) * w)), static_cast<int>(std::lround((piece.v1 - piece.v0) * h))};
        // A thin slice can round to zero texels. It then goes to Quad, which is given the
        // fractional coordinates.
        if (from.w > 0 && from.h > 0) {
            _target.Copy(*texture, from, box, color);
            return;
        }
    }
    _target.Quad(texture, at, uv, color);
}

} // namespace vz
