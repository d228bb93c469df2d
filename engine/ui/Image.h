#pragma once
// An image: a sprite of the sprite catalogue (or none: a plain rectangle of its colour),
// tinted by its colour, optionally filled only up to a fraction (fillAmount, left to right).
#include "engine/core/DataRefs.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/SpriteInfo.h"

#include <string_view>

namespace vz {

class Image final : public Graphic {
    VZ_TYPE(Image, Graphic)
public:
    static void Describe(Schema<Image>& s) { s.Field("sprite", &Image::_sprite).Field("fillAmount", &Image::_fillAmount); }

    const CatalogRef<SpriteInfo>& Sprite() const { return _sprite; }
    void SetSprite(const CatalogRef<SpriteInfo>& sprite) { _sprite = sprite; }
    // By catalogue name; an unknown name is logged and leaves the sprite as it was.
    bool SetSprite(std::string_view name);
    void ClearSprite() { _sprite = {}; }
    // Sizes the element to the sprite's pixel size (nothing without a sprite).
    void SetNativeSize();
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);   // clamped to [0, 1]

protected:
    void OnCreated() override { SetFillAmount(_fillAmount); }

private:
    CatalogRef<SpriteInfo> _sprite;
    float _fillAmount = 1.f;
};

} // namespace vz
