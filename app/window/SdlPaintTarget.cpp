/*
 * Draws through SDL's renderer in call order, each call landing over the earlier ones. Image and
 * text textures are borrowed from the cache, while the world and the layer arrive as raw pixels
 * and pass through Upload into two streaming textures owned here and kept between frames. The clip
 * is renderer state: it holds for every later draw, the world's included, until it is set again.
 */
#include "app/window/SdlPaintTarget.h"

namespace vz {

namespace {
// Every texture this target is handed was made by its texture cache.
SDL_Texture* Sdl(const PaintTexture& t) { return static_cast<const TextureCache::Texture&>(t).texture; }
} // namespace

// The renderer must still exist here, since destroying it first would already have freed both
// textures.
SdlPaintTarget::~SdlPaintTarget() {
    if (_world) SDL_DestroyTexture(_world);
    if (_layer) SDL_DestroyTexture(_layer);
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
    // Modulation stays on the cached texture, so it goes back to white and opaque rather than
    // leaking this tint into a later draw.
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
    // Counts only for a quad without a texture; a textured one blends by its texture's own mode.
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

SDL_Texture* SdlPaintTarget::Upload(SDL_Texture*& texture, SDL_BlendMode blend, const Rgba8* pixels, int w, int h, const PaintRect& part) {
    int tw = 0, th = 0;
    if (texture && (SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0 || tw != w || th != h)) {
        SDL_DestroyTexture(texture);
        // The caller's member is cleared too, so a failed creation below leaves null, never a
        // dangling pointer, and the next call tries again.
        texture = nullptr;
    }
    if (!texture) {
        texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, w, h);
        if (!texture) return nullptr;
        SDL_SetTextureBlendMode(texture, blend);
    }
    const SDL_Rect from{part.x, part.y, part.w, part.h};
    // The pitch is a whole source row, whatever the part's width: a part at (10, 5) of a 320-wide
    // picture starts 5 × 320 + 10 = 1610 pixels in.
    SDL_UpdateTexture(texture, &from, pixels + static_cast<std::size_t>(part.y) * w + part.x, w * 4);
    return texture;
}

void SdlPaintTarget::PutWorld(const Rgba8* pixels, int w, int h, Vec2) {
    if (w <= 0 || h <= 0) return;
    if (SDL_Texture* t = Upload(_world, SDL_BLENDMODE_NONE, pixels, w, h, {0, 0, w, h})) SDL_RenderCopy(_renderer, t, nullptr, nullptr);
}

void SdlPaintTarget::LayOver(const Rgba8* pixels, int w, int h, const PaintRect& part, Vec2 targetSize) {
    PaintRect inside;
    // Cutting the part to the layer keeps Upload from reading outside `pixels`.
    if (w <= 0 || h <= 0 || !Intersect(part, {0, 0, w, h}, inside)) return;
    SDL_Texture* t = Upload(_layer, SDL_BLENDMODE_BLEND, pixels, w, h, inside);
    if (!t) return;
    const PaintRect to = StretchedPart(inside, w, h, targetSize);
    const SDL_Rect from{inside.x, inside.y, inside.w, inside.h}, box{to.x, to.y, to.w, to.h};
    // Only the part just uploaded is drawn, because the rest of the texture may hold an earlier
    // frame's pixels.
    SDL_RenderCopy(_renderer, t, &from, &box);
}

} // namespace vz
