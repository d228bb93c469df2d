#pragma once
// A paint target that draws into a picture in memory (the page in a browser shows it on its
// canvas). It blends as the window's renderer does (colour × alpha over what is there), tints
// textures by multiplying, and samples them at the nearest texel; the world's pictures are
// stretched smoothly (between the four nearest pixels) where their size is not the target's. Its images and texts come
// from a picture source: the page's is the browser (app/web/BrowserPictures.h).
#include "app/window/PaintTarget.h"
#include "app/window/RgbaImage.h"

#include <map>
#include <optional>
#include <string>
#include <tuple>

namespace vz {

class IPictureSource {
public:
    virtual ~IPictureSource() = default;
    // The pixels of an image file of the content folder (a path already checked to lie
    // inside it); empty with `error` set when it cannot be read.
    virtual std::optional<RgbaImage> LoadImage(const std::string& path, std::string& error) = 0;
    // A text set in the UI font `pixelSize` high, white with its ink in the alpha, wrapped at
    // `wrapWidth` pixels (0: never) with its lines aligned; empty when nothing would show.
    virtual std::optional<RgbaImage> SetText(const std::string& text, int pixelSize, int wrapWidth, TextAlign align) = 0;
};

class MemoryPaintTarget final : public IPaintTarget {
public:
    explicit MemoryPaintTarget(IPictureSource& source) : _source(source) {}

    // The picture drawn so far; PutWorld gives it the target's size.
    const RgbaImage& Picture() const { return _picture; }
    std::size_t TextCount() const { return _texts.size(); }

    const PaintTexture* Image(const std::string& path) override;
    const PaintTexture* Text(const std::string& text, int pixelSize, int wrapWidth, TextAlign align) override;
    void SetClip(const PaintRect* clip) override;
    void Fill(const PaintBox& box, Rgba8 color) override;
    void Copy(const PaintTexture& texture, const PaintRect& from, const PaintBox& to, Rgba8 tint) override;
    void Quad(const PaintTexture* texture, const Vec2 at[4], const Vec2 uv[4], Rgba8 color) override;
    void PutWorld(const Rgba8* pixels, int width, int height, Vec2 targetSize) override;
    void LayOver(const Rgba8* pixels, int width, int height, const PaintRect& part, Vec2 targetSize) override;
    void EndFrame() override;

private:
    struct Texture : PaintTexture {
        RgbaImage pixels;
        long long lastUsed = 0;
    };
    using TextKey = std::tuple<std::string, int, int, int>;

    // The pixels whose centres lie in [x0, x1) × [y0, y1), inside the picture and the clip.
    PaintRect Covered(float x0, float y0, float x1, float y1) const;
    void Triangle(const Texture* texture, const Vec2 at[3], const Vec2 uv[3], Rgba8 color);
    // The `from` part of a picture `width` pixels wide stretched over the target's pixels `to`
    // (those inside the picture and the clip), replacing them or blended over them.
    void Stretch(const Rgba8* pixels, int width, const PaintRect& from, const PaintRect& to, bool blend);

    IPictureSource& _source;
    RgbaImage _picture;
    PaintRect _clip;
    bool _clipped = false;
    std::map<std::string, Texture> _images;   // a failed load is kept as an empty texture
    std::map<TextKey, Texture> _texts;
    long long _frame = 0;
};

} // namespace vz
