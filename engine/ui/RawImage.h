#pragma once
// An image drawn straight from a texture file (relative to the content folder), showing
// the part of it given by the texture rectangle (uvRect, in texture units; values past 1
// repeat the texture, which is how backgrounds scroll).
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"

#include <string>

namespace vz {

class RawImage final : public Graphic {
    VZ_TYPE(RawImage, Graphic)
public:
    static void Describe(Schema<RawImage>& s) { s.Field("texture", &RawImage::_texture).Field("uvRect", &RawImage::_uvRect); }

    const std::string& Texture() const { return _texture; }
    void SetTexture(std::string path) { _texture = std::move(path); }
    const UiRect& UvRect() const { return _uvRect; }
    void SetUvRect(const UiRect& rect) { _uvRect = rect; }

private:
    std::string _texture;
    UiRect _uvRect{0.f, 0.f, 1.f, 1.f};
};

} // namespace vz
