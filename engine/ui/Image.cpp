/*
 * Resolves sprite names through the sprite catalogue, sizes the element from the sprite found, and
 * keeps the fill fraction in range.
 */
#include "engine/ui/Image.h"

#include "engine/content/Content.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "platform/Log.h"

#include <algorithm>
#include <cmath>

namespace vz {

bool Image::SetSprite(std::string_view name) {
    const auto* catalog = GetRuntime().GetContent().GetCatalog<SpriteInfo>();
    // A catalogue that is absent ends in the same error path as an unknown name.
    const SpriteInfo* entry = catalog ? catalog->Get(name) : nullptr;
    if (!entry) {
        Log::Error("Image {}: unknown sprite \"{}\"", Object().PathName(), name);
        return false;
    }
    _sprite.name = std::string(name);
    _sprite.entry = entry;
    return true;
}

void Image::SetNativeSize() {
    const SpriteInfo* sprite = _sprite.Get();
    auto* rt = GetComponent<RectTransform>();
    if (!sprite || !rt) return;
    rt->SetSize({static_cast<float>(sprite->width), static_cast<float>(sprite->height)});
}

// std::clamp would let NaN through, so a non-finite amount becomes a full image instead.
void Image::SetFillAmount(float amount) { _fillAmount = std::isfinite(amount) ? std::clamp(amount, 0.f, 1.f) : 1.f; }

} // namespace vz
