/*
 * Pairs a pet's kind with what is needed to show it, as plain values without behaviour; the
 * adapter searches by the kind and spawns the template.
 */
#pragma once
// One pet (designer data): which bird, its model and its menu icon.
#include "engine/core/DataRefs.h"
#include "engine/core/Schema.h"
#include "engine/ui/SpriteInfo.h"
#include "game/core/Enumerations.h"

struct PetData {
    static constexpr std::string_view TypeName = "PetData";
    // A default-made entry already counts as a TOUCAN.
    Enumerations::PetType petType = Enumerations::PetType::TOUCAN;
    vz::TemplateRef pet;
    vz::CatalogRef<vz::SpriteInfo> _petIcon;

    Enumerations::PetType PetType() const { return petType; }
    const vz::TemplateRef& Pet() const { return pet; }
    const vz::CatalogRef<vz::SpriteInfo>& PetIcon() const { return _petIcon; }

    static void Describe(vz::Schema<PetData>& s) {
        // The schema knows the fields by these quoted names, which are separate from the member
        // names.
        s.Field("petType", &PetData::petType).Field("pet", &PetData::pet).Field("_petIcon", &PetData::_petIcon);
    }
};
