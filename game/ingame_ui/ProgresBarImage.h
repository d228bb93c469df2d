#pragma once
// One icon of the room progress bar: the sprite shown for rooms whose relic kind is
// `_imageType`. The bar takes the first matching asset for passed rooms and the last for
// rooms still to come, so a kind may have a bright and a dim icon.
#include "engine/content/Asset.h"
#include "engine/core/DataRefs.h"
#include "engine/core/Schema.h"
#include "engine/ui/SpriteInfo.h"
#include "game/core/Enumerations.h"

class ProgresBarImage final : public vz::Asset {
    VZ_TYPE(ProgresBarImage, vz::Asset)
public:
    static void Describe(vz::Schema<ProgresBarImage>& s) {
        s.Field("_imageType", &ProgresBarImage::_imageType).Field("_imageForProgresBar", &ProgresBarImage::_imageForProgresBar);
    }
    Enumerations::RelicType ImageType() const { return _imageType; }
    const vz::CatalogRef<vz::SpriteInfo>& ImageForProgresBar() const { return _imageForProgresBar; }

private:
    Enumerations::RelicType _imageType = Enumerations::RelicType::JUNGLE_TRAP;
    vz::CatalogRef<vz::SpriteInfo> _imageForProgresBar;
};
