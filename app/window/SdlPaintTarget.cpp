#include "app/window/SdlPaintTarget.h"

namespace vz {

namespace {
// Every texture this target is handed was made by its texture cache.
SDL_Texture* Sdl(const PaintTexture& t) { return static_cast<const TextureCache::Texture&>(t).texture; }
} // namespace

SdlPaintTarget::~SdlPaintTarget() {
    if (_world) SDL_DestroyTexture(_world);
}

void SdlPaintTarget::SetClip(const PaintRect* clip) {
    if (!clip) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    const SDL_Rect r{clip->x, clip->y, clip->w, clip->h};
    SDL_RenderSetClipRect(_renderer, &r);
}

void SdlPaintTarget::Fill(const PaintBox& box, Rgba8 color) {
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(_renderer, color.r, color.g, color.b, color.a);
    const SDL_FRect r{box.x, box.y, box.w, box.h};
    SDL_RenderFillRectF(_renderer, &r);
}

void SdlPaintTarget::Copy(const PaintTexture& texture, const PaintRect& from, const PaintBox& to, Rgba8 tint) {
    SDL_Texture* t = Sdl(texture);
    const SDL_Rect source{from.x, from.y, from.w, from.h};
    const SDL_FRect box{to.x, to.y, to.w, to.h};
    SDL_SetTextureColorMod(t, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(t, tint.a);
    SDL_RenderCopyF(_renderer, t, &source, &box);
    SDL_SetTextureColorMod(t, 255, 255, 255);
    SDL_SetTextureAlphaMod(t, 255);
}

void SdlPaintTarget::Quad(const PaintTexture* texture, const Vec2 at[4], const Vec2 uv[4], Rgba8 color) {
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        v[i].position = {at[i].x, at[i].y};
        v[i].color = {color.r, color.g, color.b, color.a};
        v[i].tex_coord = {uv[i].x, uv[i].y};
    }
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    // SDL's software renderer reads two triangles that make an axis-aligned rectangle as
    // one copy, which can mirror a texture but never turn it: an image turned by a quarter
    // came out mirrored. Drawn one triangle at a time, it is drawn as it stands.
    static const int first[3] = {0, 1, 2};
    static const int second[3] = {0, 2, 3};
    SDL_Texture* t = texture ? Sdl(*texture) : nullptr;
    SDL_RenderGeometry(_renderer, t, v, 4, first, 3);
    SDL_RenderGeometry(_renderer, t, v, 4, second, 3);
}

void SdlPaintTarget::PutWorld(const Rgba8* pixels, int w, int h) {
    int tw = 0, th = 0;
    if (_world && (SDL_QueryTexture(_world, nullptr, nullptr, &tw, &th) != 0 || tw != w || th != h)) {
        SDL_DestroyTexture(_world);
        _world = nullptr;
    }
    if (!_world) {
        _world = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, w, h);
        if (!_world) return;
        SDL_SetTextureBlendMode(_world, SDL_BLENDMODE_NONE);
    }
    SDL_UpdateTexture(_world, nullptr, pixels, w * 4);
    SDL_RenderCopy(_renderer, _world, nullptr, nullptr);
}

} // namespace vz
