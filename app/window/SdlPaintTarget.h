#pragma once
// The paint target of the window and the screenshots: SDL's renderer, with the images and
// texts of a texture cache (app/window/PaintTarget.h tells what a target does).
#include "app/window/PaintTarget.h"
#include "app/window/TextureCache.h"

#include <SDL.h>

namespace vz {

class SdlPaintTarget final : public IPaintTarget {
public:
    SdlPaintTarget(SDL_Renderer* renderer, TextureCache& textures) : _renderer(renderer), _textures(textures) {}
    ~SdlPaintTarget() override;
    SdlPaintTarget(const SdlPaintTarget&) = delete;
    SdlPaintTarget& operator=(const SdlPaintTarget&) = delete;

    const PaintTexture* Image(const std::string& path) override { return _textures.Image(path); }
    const PaintTexture* Text(const std::string& text, int pixelSize, int wrapWidth, TextAlign align) override {
        return _textures.Text(text, pixelSize, wrapWidth, align);
    }
    void SetClip(const PaintRect* clip) override;
    void Fill(const PaintBox& box, Rgba8 color) override;
    void Copy(const PaintTexture& texture, const PaintRect& from, const PaintBox& to, Rgba8 tint) override;
    void Quad(const PaintTexture* texture, const Vec2 at[4], const Vec2 uv[4], Rgba8 color) override;
    void PutWorld(const Rgba8* pixels, int width, int height, Vec2 targetSize) override;
    void LayOver(const Rgba8* pixels, int width, int height, const PaintRect& part, Vec2 targetSize) override;
    void EndFrame() override { _textures.EndFrame(); }

private:
    // `texture` made (or made again) `width` × `height` with the blend mode, its `part` updated
    // from `pixels`; null when SDL cannot make it.
    SDL_Texture* Upload(SDL_Texture*& texture, SDL_BlendMode blend, const Rgba8* pixels, int width, int height, const PaintRect& part);

    SDL_Renderer* _renderer;
    TextureCache& _textures;
    SDL_Texture* _world = nullptr;
    SDL_Texture* _layer = nullptr;
};

} // namespace vz
