/*
 * Holds the data of one offer as lists that outside code can only read. BuildingsMustBeBuild
 * matches them by position, giving button i template i and picture i, so reordering one list alone
 * would show the wrong picture.
 */
#pragma once
// An offer of BuildingsMustBeBuild: building templates (each with its grow-in, which gives
// its id) and one picture per template.
#include "engine/content/Asset.h"
#include "engine/core/DataRefs.h"
#include "engine/core/Schema.h"
#include "engine/ui/SpriteInfo.h"

#include <vector>

class BuildingThatMustbeBuild final : public vz::Asset {
    VZ_TYPE(BuildingThatMustbeBuild, vz::Asset)
public:
    static void Describe(vz::Schema<BuildingThatMustbeBuild>& s) {
        s.Field("_buildings", &BuildingThatMustbeBuild::_buildings)
            .Field("_indexOfHouse", &BuildingThatMustbeBuild::_indexOfHouse)
            .Field("_buildingImages", &BuildingThatMustbeBuild::_buildingImages);
    }
    const std::vector<vz::TemplateRef>& Buildings() const { return _buildings; }
    const std::vector<int>& IndexOfHouse() const { return _indexOfHouse; }
    const std::vector<vz::CatalogRef<vz::SpriteInfo>>& BuildingImages() const { return _buildingImages; }

private:
    std::vector<vz::TemplateRef> _buildings;
    std::vector<int> _indexOfHouse;
    // May be shorter than `_buildings`: a button without an entry here still gets its offer and
    // keeps the picture it had.
    std::vector<vz::CatalogRef<vz::SpriteInfo>> _buildingImages;
};
