#pragma once
// One entry of the village's catalogue: the building's id (used by the buttons, the events
// and house.txt), its template and the picture shown for it on a button.
#include "engine/content/Asset.h"
#include "engine/core/DataRefs.h"
#include "engine/core/Schema.h"
#include "engine/ui/SpriteInfo.h"

class BuildingDataNew final : public vz::Asset {
    VZ_TYPE(BuildingDataNew, vz::Asset)
public:
    static void Describe(vz::Schema<BuildingDataNew>& s) {
        s.Field("_index", &BuildingDataNew::_index).Field("_building", &BuildingDataNew::_building).Field("_imageSprite", &BuildingDataNew::_imageSprite);
    }
    int Index() const { return _index; }
    const vz::TemplateRef& Building() const { return _building; }
    // May be empty.
    const vz::CatalogRef<vz::SpriteInfo>& ImageSprite() const { return _imageSprite; }

private:
    int _index = 0;
    vz::TemplateRef _building;
    vz::CatalogRef<vz::SpriteInfo> _imageSprite;
};
