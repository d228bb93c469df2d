/*
 * Turns image paths and strings into SDL textures on demand and keeps them in maps, so a repeated
 * request costs a lookup. Image and Text hand out pointers into those maps, or null when there is
 * no texture to draw with. Images and fonts stay until the destructor, failed ones included as
 * null, while each text carries the number of the frame that last asked for it. EndFrame advances
 * that number and drops stale texts, so it has to be called once a frame for texts to age. The
 * renderer is borrowed and must outlive the cache.
 */
#include "app/window/TextureCache.h"

#include "platform/Log.h"

#include <SDL_image.h>

#include <filesystem>

namespace vz {

namespace {

constexpr long long kTextKeepFrames = 120;   // frames a text may go undrawn before it is let go
constexpr long long kSweepEvery = 60;
constexpr int kMaxFontSize = 512;

} // namespace

const std::string& UiFontPath() {
    // The lambda runs on the first call and its result is kept, so the disk is searched once and a
    // missing font is logged once.
    static const std::string path = [] {
        const char* candidates[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/TTF/DejaVuSans.ttf",
                                    "/usr/share/fonts/dejavu/DejaVuSans.ttf"};
        // With an error code, is_regular_file returns false for an unreadable path instead of
        // throwing, and the search moves on.
        std::error_code ec;
        for (const char* c : candidates)
            if (std::filesystem::is_regular_file(c, ec)) return std::string(c);
        Log::Error("No UI font found (DejaVuSans.ttf, Debian package fonts-dejavu-core); texts are not drawn");
        return std::string();
    }();
    return path;
}

TextureCache::TextureCache(SDL_Renderer* renderer, std::string contentFolder)
    : _renderer(renderer), _contentFolder(std::move(contentFolder)) {}

TextureCache::~TextureCache() {
    for (auto& [_, t] : _images)
        if (t.texture) SDL_DestroyTexture(t.texture);
    // No null check here: Text stores an entry after its texture exists, whereas images and fonts
    // may be stored as null.
    for (auto& [_, t] : _texts) SDL_DestroyTexture(t.texture.texture);
    for (auto& [_, f] : _fonts)
        if (f) TTF_CloseFont(f);
}

const TextureCache::Texture* TextureCache::Image(const std::string& path) {
    auto it = _images.find(path);
    if (it == _images.end()) {
        Texture t;
        if (!InsideContentFolder(path)) {
            Log::Error("The image \"{}\" is not inside the content folder; it is drawn as a plain rectangle", path);
        } else {
            // With no folder set the path is used as it is; a leading "/" would make it absolute.
            const std::string file = _contentFolder.empty() ? path : _contentFolder + "/" + path;
            if (SDL_Surface* s = IMG_Load(file.c_str())) {
                t.texture = SDL_CreateTextureFromSurface(_renderer, s);
                t.width = s->w;
                t.height = s->h;
                SDL_FreeSurface(s);
                if (t.texture) SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
            }
            if (!t.texture)
                Log::Error("The image \"{}\" cannot be loaded ({}); it is drawn as a plain rectangle", path, IMG_GetError());
        }
        // Stored even when loading failed, so later calls neither read the file nor log again.
        it = _images.emplace(path, t).first;
    }
    // Map entries do not move when others are added, so the pointer stays good for the cache's
    // life.
    return it->second.texture ? &it->second : nullptr;
}

TTF_Font* TextureCache::Font(int pixelSize) {
    auto it = _fonts.find(pixelSize);
    if (it != _fonts.end()) return it->second;
    TTF_Font* font = nullptr;
    if (!UiFontPath().empty()) {
        font = TTF_OpenFont(UiFontPath().c_str(), pixelSize);
        if (!font) Log::Error("The UI font cannot be opened at {} px: {}", pixelSize, TTF_GetError());
    }
    _fonts.emplace(pixelSize, font);
    return font;
}

const TextureCache::Texture* TextureCache::Text(const std::string& text, int pixelSize, int wrapWidth, TextAlign align) {
    if (text.empty() || pixelSize < 1) return nullptr;
    if (pixelSize > kMaxFontSize) pixelSize = kMaxFontSize;
    TextKey key{text, pixelSize, wrapWidth, static_cast<int>(align)};
    auto it = _texts.find(key);
    if (it == _texts.end()) {
        TTF_Font* font = Font(pixelSize);
        if (!font) return nullptr;
        // Alignment is a setting of the font object, which texts of the same size share, so it is
        // set before each rendering.
        TTF_SetFontWrappedAlign(font, align == TextAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                      : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                  : TTF_WRAPPED_ALIGN_LEFT);
        // A wrap width of 0 breaks lines only at newlines.
        SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                        static_cast<Uint32>(wrapWidth > 0 ? wrapWidth : 0));
        if (!s) return nullptr;   // nothing visible (only spaces), or text the font cannot set
        CachedText c;
        c.texture.texture = SDL_CreateTextureFromSurface(_renderer, s);
        c.texture.width = s->w;
        c.texture.height = s->h;
        SDL_FreeSurface(s);
        if (!c.texture.texture) return nullptr;
        SDL_SetTextureBlendMode(c.texture.texture, SDL_BLENDMODE_BLEND);
        it = _texts.emplace(std::move(key), c).first;
    }
    // Stamped for new and found texts alike; otherwise a text on show would age out.
    it->second.lastUsed = _frame;
    return &it->second.texture;
}

void TextureCache::EndFrame() {
    ++_frame;
    if (_frame % kSweepEvery != 0) return;
    for (auto it = _texts.begin(); it != _texts.end();) {
        // Age is tested only at sweeps, so a text can outlast the limit: last drawn at frame 10,
        // it is 110 frames old at sweep 120 and stays, then goes at 180. Pointers from Text are
        // therefore not to be kept past EndFrame.
        if (_frame - it->second.lastUsed > kTextKeepFrames) {
            SDL_DestroyTexture(it->second.texture.texture);
            it = _texts.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace vz
