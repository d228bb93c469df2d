#pragma once
// One slot of the spinning wheel (scene data): a name for designers, the slot's text and
// its picture. The wheel's slots are in order, one per 45° sector; slot 0 stands under the
// pointer when the wheel's rotation is 0°.
#include "engine/core/Ref.h"
#include "engine/core/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

struct PartOfSpinningWheel {
    static constexpr std::string_view TypeName = "PartOfSpinningWheel";
    std::string NameOfPart;
    vz::Ref<vz::Text> _partTextOfRewards;
    vz::Ref<vz::Image> _partIconOfRewards;

    static void Describe(vz::Schema<PartOfSpinningWheel>& s) {
        s.Field("NameOfPart", &PartOfSpinningWheel::NameOfPart)
            .Field("_partTextOfRewards", &PartOfSpinningWheel::_partTextOfRewards)
            .Field("_partIconOfRewards", &PartOfSpinningWheel::_partIconOfRewards);
    }
};
