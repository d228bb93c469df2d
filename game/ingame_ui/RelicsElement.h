#pragma once
// One relic of the relic data: its name, the relic kind rooms name it by, its model
// template, and its pieces (one sprite per scene of a room, in play order).
#include "engine/core/DataRefs.h"
#include "engine/core/Schema.h"
#include "engine/ui/SpriteInfo.h"
#include "game/core/Enumerations.h"

#include <string>
#include <vector>

struct RelicsElement {
    static constexpr std::string_view TypeName = "RelicsElement";

    std::string _relicName;
    Enumerations::RelicType ProgresBarImage = Enumerations::RelicType::JUNGLE_TRAP;
    vz::TemplateRef Relics;
    std::vector<vz::CatalogRef<vz::SpriteInfo>> RelicsElements;

    const std::string& RelicName() const { return _relicName; }

    static void Describe(vz::Schema<RelicsElement>& s) {
        s.Field("_relicName", &RelicsElement::_relicName)
            .Field("ProgresBarImage", &RelicsElement::ProgresBarImage)
            .Field("Relics", &RelicsElement::Relics)
            .Field("RelicsElements", &RelicsElement::RelicsElements);
    }
};
