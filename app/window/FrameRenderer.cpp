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

FrameRenderer::FrameRenderer(SDL_Renderer* renderer, std::string contentFolder)
    : _renderer(renderer), _textures(renderer, std::move(contentFolder)), _ui(renderer, _textures) {}

FrameRenderer::~FrameRenderer() {
    if (_worldTexture) SDL_DestroyTexture(_worldTexture);
    if (_layerTexture) SDL_DestroyTexture(_layerTexture);
}

Vec2 FrameRenderer::WorldSize(const Runtime& runtime, Vec2 targetSize) {
    const GraphicsSystem* graphics = runtime.GetSystem<GraphicsSystem>();
    const float scale = graphics ? graphics->WorldScale() : 1.f;
    return {std::max(1.f, std::round(targetSize.x * scale)), std::max(1.f, std::round(targetSize.y * scale))};
}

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
        _raster.Clear(kNoCamera);
    }
    CopyRaster(_worldTexture, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    _ui.Draw(runtime, TargetMapping{runtime.GetInput().ScreenSize(), targetSize});
    // The interface's own 3D (its effects, the result screens' models) lies over it.
    for (std::size_t i = 0; i < overInterface.size(); ++i)
        DrawCamera(runtime, *overInterface[i], world, false, i == 0 ? DepthRaster::Start::ClearTransparent : DepthRaster::Start::ClearDepth);
    if (!overInterface.empty()) CopyRaster(_layerTexture, SDL_BLENDMODE_BLEND);
    _textures.EndFrame();
}

void FrameRenderer::DrawCamera(Runtime& runtime, const Camera& camera, Vec2 targetSize, bool fog, DepthRaster::Start start) {
    _world.Collect(runtime, camera, targetSize, fog);
    _triangleCount += _world.TriangleCount();
    _raster.Render(start, ToRgba8(camera.ClearColor()), _world.Opaque(), _world.SeeThrough());
}

void FrameRenderer::CopyRaster(SDL_Texture*& texture, SDL_BlendMode blend) {
    const int w = _raster.Width(), h = _raster.Height();
    if (w <= 0 || h <= 0) return;
    int tw = 0, th = 0;
    if (texture && (SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0 || tw != w || th != h)) {
        SDL_DestroyTexture(texture);
        texture = nullptr;
    }
    if (!texture) {
        texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, w, h);
        if (!texture) return;
    }
    SDL_SetTextureBlendMode(texture, blend);
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_UpdateTexture(texture, nullptr, _raster.Pixels(), w * 4);
    SDL_RenderCopy(_renderer, texture, nullptr, nullptr);
}

void FrameRenderer::DrawAd(Vec2 targetSize) { AdOverlay::Draw(_renderer, _textures, targetSize); }

void FrameRenderer::DrawOverlay(const std::string& text, Vec2 targetSize) {
    SDL_RenderSetClipRect(_renderer, nullptr);
    const int pixels = std::max(10, static_cast<int>(targetSize.y / 60.f));
    const TextureCache::Texture* t = _textures.Text(text, pixels, 0, TextAlign::Left);
    if (!t) return;
    const int pad = pixels / 3;
    SDL_Rect box{pad, pad, t->width + 2 * pad, t->height + 2 * pad};
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 170);
    SDL_RenderFillRect(_renderer, &box);
    SDL_Rect at{2 * pad, 2 * pad, t->width, t->height};
    SDL_RenderCopy(_renderer, t->texture, nullptr, &at);
}

} // namespace vz
