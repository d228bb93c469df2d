#pragma once
// One slot of the relic book (scene data): the relic it holds, the model shown once found,
// the outline, fill and glow images, and the counter of how often it was collected.
#include "engine/core/Ref.h"
#include "engine/core/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Enumerations.h"

struct RelicForBook {
    static constexpr std::string_view TypeName = "RelicForBook";
    Enumerations::RelicType RelicType = Enumerations::RelicType::JUNGLE_TRAP;
    vz::ObjectRef Relics;
    vz::Ref<vz::Image> EmptyImage;
    vz::Ref<vz::Image> FillImage;
    vz::Ref<vz::Image> GlowImage;
    vz::Ref<vz::Text> NumberOfCollectedRelic;
    static void Describe(vz::Schema<RelicForBook>& s) {
        s.Field("RelicType", &RelicForBook::RelicType)
            .Field("Relics", &RelicForBook::Relics)
            .Field("EmptyImage", &RelicForBook::EmptyImage)
            .Field("FillImage", &RelicForBook::FillImage)
            .Field("GlowImage", &RelicForBook::GlowImage)
            .Field("NumberOfCollectedRelic", &RelicForBook::NumberOfCollectedRelic);
    }
};
