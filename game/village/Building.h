#pragma once
// A building of the spots of the village (ObjectToBuild): its kind, its id, its template,
// and pictures, other templates and materials (its colours here) carried for the screens
// that may show them (nothing reads them yet).
#include "engine/content/Asset.h"
#include "engine/core/Color.h"
#include "engine/core/DataRefs.h"
#include "engine/core/Schema.h"
#include "engine/ui/SpriteInfo.h"
#include "game/core/Enumerations.h"

#include <vector>

class Building final : public vz::Asset {
    VZ_TYPE(Building, vz::Asset)
public:
    static void Describe(vz::Schema<Building>& s) {
        s.Field("_buildingType", &Building::_buildingType)
            .Field("_id", &Building::_id)
            .Field("_building", &Building::_building)
            .Field("_secondaryBuildingImages", &Building::_secondaryBuildingImages)
            .Field("_secondaryBuildings", &Building::_secondaryBuildings)
            .Field("_materials", &Building::_materials);
    }
    int ID() const { return _id; }
    Enumerations::BuildingType BuildingType() const { return _buildingType; }
    const vz::TemplateRef& BuildingTemplate() const { return _building; }
    const std::vector<vz::CatalogRef<vz::SpriteInfo>>& SecondaryBuildingImages() const { return _secondaryBuildingImages; }
    const std::vector<vz::TemplateRef>& SecondaryBuildings() const { return _secondaryBuildings; }
    const std::vector<vz::Color>& Materials() const { return _materials; }

private:
    Enumerations::BuildingType _buildingType = Enumerations::BuildingType::HOUSING_BUILDING_ONE;
    int _id = 0;
    vz::TemplateRef _building;
    std::vector<vz::CatalogRef<vz::SpriteInfo>> _secondaryBuildingImages;
    std::vector<vz::TemplateRef> _secondaryBuildings;
    std::vector<vz::Color> _materials;
};
