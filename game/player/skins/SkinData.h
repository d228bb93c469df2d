#pragma once
// One skin of the heroine (designer data): its kind, the dressed character shown in the
// menus (may be empty: a skin not made yet), its menu icon, and the two materials the
// figure wears with it (the body and the outline).
#include "engine/core/DataRefs.h"
#include "engine/core/Schema.h"
#include "engine/ui/SpriteInfo.h"
#include "game/core/Enumerations.h"
#include "game/player/skins/FigureMaterial.h"

struct SkinData {
    static constexpr std::string_view TypeName = "SkinData";
    Enumerations::CharacterSkins _skinType = Enumerations::CharacterSkins::SKIN_ONE;
    vz::TemplateRef skin;
    vz::CatalogRef<vz::SpriteInfo> _skinIcon;
    vz::AssetRef<FigureMaterial> _material;
    vz::AssetRef<FigureMaterial> _outlineMaterial;

    Enumerations::CharacterSkins SkinType() const { return _skinType; }
    const vz::TemplateRef& Skin() const { return skin; }
    const vz::CatalogRef<vz::SpriteInfo>& SkinIcon() const { return _skinIcon; }
    const vz::AssetRef<FigureMaterial>& Material() const { return _material; }
    const vz::AssetRef<FigureMaterial>& OutlineMaterial() const { return _outlineMaterial; }

    static void Describe(vz::Schema<SkinData>& s) {
        s.Field("_skinType", &SkinData::_skinType)
            .Field("skin", &SkinData::skin)
            .Field("_skinIcon", &SkinData::_skinIcon)
            .Field("_material", &SkinData::_material)
            .Field("_outlineMaterial", &SkinData::_outlineMaterial);
    }
};
