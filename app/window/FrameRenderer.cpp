/*
 * Draws a frame through SDL: the world is rasterised in memory, uploaded to a texture and copied
 * over the whole target, the interface is drawn on it, and the cameras that belong over the
 * interface follow as a second, blended texture. Both pictures come from the same raster, so the
 * world has to be copied out before the second is started. CopyRaster does the upload for both and
 * keeps their textures from frame to frame. DrawAd and DrawOverlay are separate calls, to be made
 * after Draw if they are to show on top.
 */
#include "app/window/FrameRenderer.h"

#include "app/window/AdOverlay.h"

#include "engine/camera/Camera.h"
#include "engine/graphics/GraphicsSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"

#include <algorithm>
#include <cmath>

namespace vz {

namespace {
// What shows where no camera draws: the screen between scenes.
constexpr Rgba8 kNoCamera{0, 0, 0, 255};
// The "UI" layer (5) alone.
constexpr std::uint32_t kInterfaceLayerMask = 1u << 5;
} // namespace

// The renderer is borrowed: it is not destroyed here, and it has to outlive this object, whose
// textures belong to it.
FrameRenderer::FrameRenderer(SDL_Renderer* renderer, std::string contentFolder)
    : _renderer(renderer), _textures(renderer, std::move(contentFolder)), _ui(renderer, _textures) {}

// Either texture is null if CopyRaster never made it. SDL_DestroyRenderer frees a renderer's
// textures itself, so this must run before the renderer goes.
FrameRenderer::~FrameRenderer() {
    if (_worldTexture) SDL_DestroyTexture(_worldTexture);
    if (_layerTexture) SDL_DestroyTexture(_layerTexture);
}

Vec2 FrameRenderer::WorldSize(const Runtime& runtime, Vec2 targetSize) {
    const GraphicsSystem* graphics = runtime.GetSystem<GraphicsSystem>();
    const float scale = graphics ? graphics->WorldScale() : 1.f;
    // Rounding may reach zero, as for a target 1 pixel wide at a scale of 0.25, hence the floor of
    // 1.
    return {std::max(1.f, std::round(targetSize.x * scale)), std::max(1.f, std::round(targetSize.y * scale))};
}

// The mask must equal the layer's bit exactly; a camera that sees this layer and another is drawn
// with the world, under the interface.
bool FrameRenderer::DrawsOverInterface(const Camera& camera) { return camera.CullingMask() == kInterfaceLayerMask; }

void FrameRenderer::Draw(Runtime& runtime, Vec2 targetSize) {
    _triangleCount = 0;
    // The world at the resolution's share of the target, stretched over it by the copy.
    const Vec2 world = WorldSize(runtime, targetSize);
    _raster.Resize(static_cast<int>(world.x), static_cast<int>(world.y));
    Camera* main = Camera::Main();
    const GraphicsSystem* graphics = runtime.GetSystem<GraphicsSystem>();
    const bool fog = graphics && graphics->Fog();
    std::vector<const Camera*> overInterface;
    if (main) {
        DrawCamera(runtime, *main, world, fog, DepthRaster::Start::ClearAll);
        for (const Camera* overlay : main->Overlays()) {
            if (!overlay->IsActive()) continue;
            if (DrawsOverInterface(*overlay)) overInterface.push_back(overlay);
            else DrawCamera(runtime, *overlay, world, fog, DepthRaster::Start::ClearDepth);
        }
    } else {
        // With no main camera there are no overlays either, so overInterface stays empty and the
        // frame is the interface on black.
        _raster.Clear(kNoCamera);
    }
    // Without blending, the picture replaces whatever the target held, so no clear is needed
    // before it.
    CopyRaster(_worldTexture, SDL_BLENDMODE_NONE);
    // CopyRaster sets its texture's blend mode only; plain fills go by the renderer's own, set
    // here.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    _ui.Draw(runtime, TargetMapping{runtime.GetInput().ScreenSize(), targetSize});
    // The interface's own 3D (its effects, the result screens' models) lies over it; only the
    // box its triangles cover is laid on (the rest of the layer is clear).
    Bounds covered;
    for (std::size_t i = 0; i < overInterface.size(); ++i) {
        // Fog is off for these cameras whatever the graphics system says.
        DrawCamera(runtime, *overInterface[i], world, false, i == 0 ? DepthRaster::Start::ClearTransparent : DepthRaster::Start::ClearDepth);
        for (const std::vector<ScreenTriangle>* list : {&_world.Opaque(), &_world.SeeThrough()})
            for (const ScreenTriangle& t : *list)
                for (const ScreenVertex& v : t.v) covered.Add(v.p);
    }
    if (!covered.Empty()) CopyRaster(_layerTexture, SDL_BLENDMODE_BLEND, covered.Pixels(_raster.Width(), _raster.Height()));
    _textures.EndFrame();
}

void FrameRenderer::Bounds::Add(Vec2 p) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
    min = glm::min(min, p);
    max = glm::max(max, p);
}

// Both ends are clamped, so a box off the right edge starts and ends at `width`; CopyRaster then
// finds no width and draws nothing.
SDL_Rect FrameRenderer::Bounds::Pixels(int width, int height) const {
    // Whole pixels round the box, a pixel more each way for the edges' smoothing.
    const int x0 = std::clamp(static_cast<int>(std::floor(min.x)) - 1, 0, width), y0 = std::clamp(static_cast<int>(std::floor(min.y)) - 1, 0, height);
    const int x1 = std::clamp(static_cast<int>(std::ceil(max.x)) + 1, 0, width), y1 = std::clamp(static_cast<int>(std::ceil(max.y)) + 1, 0, height);
    return {x0, y0, x1 - x0, y1 - y0};
}

void FrameRenderer::DrawCamera(Runtime& runtime, const Camera& camera, Vec2 targetSize, bool fog, DepthRaster::Start start) {
    _world.Collect(runtime, camera, targetSize, fog);
    _triangleCount += _world.TriangleCount();
    _raster.Render(start, ToRgba8(camera.ClearColor()), _world.Opaque(), _world.SeeThrough());
}

// Without `part` the whole raster fills the whole target; with it, that rectangle alone is
// uploaded and drawn at its matching place. `texture` is made on first use and handed back through
// the reference for the next frame.
void FrameRenderer::CopyRaster(SDL_Texture*& texture, SDL_BlendMode blend, std::optional<SDL_Rect> part) {
    const int w = _raster.Width(), h = _raster.Height();
    if (w <= 0 || h <= 0) return;
    const SDL_Rect all{0, 0, w, h};
    const SDL_Rect from = part.value_or(all);
    if (from.w <= 0 || from.h <= 0) return;
    int tw = 0, th = 0;
    // A texture of another size, or one SDL can no longer describe, is dropped and made anew, as
    // after a change of window size or graphics quality.
    if (texture && (SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0 || tw != w || th != h)) {
        SDL_DestroyTexture(texture);
        texture = nullptr;
    }
    if (!texture) {
        texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, w, h);
        // The pointer stays null, so the next call tries again; this time the picture is left out.
        if (!texture) return;
    }
    SDL_SetTextureBlendMode(texture, blend);
    // The interface may have left a clip set, which would cut the copy.
    SDL_RenderSetClipRect(_renderer, nullptr);
    // The first byte of the part: in a raster 360 wide, x 10 and y 20 give (20 × 360 + 10) × 4 =
    // 28840. The pitch passed below is still the full row's, so SDL steps over the pixels outside
    // the part.
    const auto* pixels = static_cast<const std::uint8_t*>(_raster.Pixels()) + (static_cast<std::size_t>(from.y) * w + from.x) * 4;
    SDL_UpdateTexture(texture, &from, pixels, w * 4);
    if (!part) {
        SDL_RenderCopy(_renderer, texture, nullptr, nullptr);
        return;
    }
    // The part, stretched from the raster's pixels to the target's.
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(_renderer, &outW, &outH);
    const double sx = static_cast<double>(outW) / w, sy = static_cast<double>(outH) / h;
    // Rounded outwards to whole pixels: from a raster 540 wide to an output of 720, x 10 with
    // width 5 spans 13.3 to 20 and becomes x 13, width 7.
    const int x0 = static_cast<int>(std::floor(from.x * sx)), y0 = static_cast<int>(std::floor(from.y * sy));
    const SDL_Rect to{x0, y0, static_cast<int>(std::ceil((from.x + from.w) * sx)) - x0, static_cast<int>(std::ceil((from.y + from.h) * sy)) - y0};
    SDL_RenderCopy(_renderer, texture, &from, &to);
}

void FrameRenderer::DrawAd(Vec2 targetSize) { AdOverlay::Draw(_renderer, _textures, targetSize); }

void FrameRenderer::DrawOverlay(const std::string& text, Vec2 targetSize) {
    SDL_RenderSetClipRect(_renderer, nullptr);
    const int pixels = std::max(10, static_cast<int>(targetSize.y / 60.f));
    const TextureCache::Texture* t = _textures.Text(text, pixels, 0, TextAlign::Left);
    if (!t) return;
    const int pad = pixels / 3;
    SDL_Rect box{pad, pad, t->width + 2 * pad, t->height + 2 * pad};
    // Blending lets the picture show through the box, whose black has an alpha of 170 out of 255.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 170);
    SDL_RenderFillRect(_renderer, &box);
    SDL_Rect at{2 * pad, 2 * pad, t->width, t->height};
    SDL_RenderCopy(_renderer, t->texture, nullptr, &at);
}

} // namespace vz
