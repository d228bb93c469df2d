#pragma once
// The textures one renderer draws with: images from the content folder (loaded once,
// by path), and rendered texts (by string, pixel size, wrap width and alignment; drawn
// white and tinted when drawn, so a text that only changes colour is rendered once).
// Texts not drawn for a while are let go, so a running clock does not fill memory.
#include "app/window/PaintTarget.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>

namespace vz {

class TextureCache {
public:
    struct Texture : PaintTexture {
        SDL_Texture* texture = nullptr;
    };

    TextureCache(SDL_Renderer* renderer, std::string contentFolder);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // An image file relative to the content folder; null when it cannot be used (told
    // once in the log: missing, not an image, or outside the content folder).
    const Texture* Image(const std::string& path);
    // Null for an empty text, or when no font is there.
    const Texture* Text(const std::string& text, int pixelSize, int wrapWidth, TextAlign align);
    // Ends a frame: texts unused for a while are let go.
    void EndFrame();

    std::size_t TextCount() const { return _texts.size(); }

private:
    struct CachedText {
        Texture texture;
        long long lastUsed = 0;
    };
    using TextKey = std::tuple<std::string, int, int, int>;
    TTF_Font* Font(int pixelSize);

    SDL_Renderer* _renderer;
    std::string _contentFolder;
    std::map<std::string, Texture> _images;   // a failed load is kept as an empty texture
    std::map<TextKey, CachedText> _texts;
    std::map<int, TTF_Font*> _fonts;
    long long _frame = 0;
};

// The font every text is drawn in (DejaVu Sans from the system's fonts); empty when none
// of the known places has it.
const std::string& UiFontPath();

} // namespace vz
