/*
 * A small data record that ties one scene object to one sector value. Describe binds both private
 * fields to their names in the data, and the accessors only read; an entry that sets no sector
 * stays SECTOR_ONE.
 */
#pragma once
// A sector of the village and which of the five it is.
#include "engine/core/Ref.h"
#include "engine/core/Schema.h"
#include "game/core/Enumerations.h"

#include <string_view>

struct SectorBuildings {
    static constexpr std::string_view TypeName = "SectorBuildings";

    vz::ObjectRef _sector;
    Enumerations::SectorsInBuildings _sectorType = Enumerations::SectorsInBuildings::SECTOR_ONE;

    vz::SceneObject* Sector() const { return _sector.Get(); }
    Enumerations::SectorsInBuildings SectorType() const { return _sectorType; }

    static void Describe(vz::Schema<SectorBuildings>& s) {
        s.Field("_sector", &SectorBuildings::_sector).Field("_sectorType", &SectorBuildings::_sectorType);
    }
};
