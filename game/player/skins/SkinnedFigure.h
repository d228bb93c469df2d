#pragma once
// The renderer of the dressed character: the heroine's figure seen as one model with two
// material slots, the body (0) and the outline (1). Setting a slot's material and applying
// the materials paints every shape of the figure that names a material slot: its colour
// from the body material, its outline (a shape drawn with one) from the outline material,
// each only where the material names the shape's slot. A copy of the figure wears its materials as soon as it
// is made.
#include "engine/core/DataRefs.h"
#include "engine/scene/Behaviour.h"
#include "game/player/skins/FigureMaterial.h"

#include <vector>

namespace vz {
class MeshRenderer;
}
class MaterialSlot;

class SkinnedFigure final : public vz::Behaviour {
    VZ_TYPE(SkinnedFigure, vz::Behaviour)
public:
    static constexpr int BodySlot = 0;
    static constexpr int OutlineSlot = 1;

    static void Describe(vz::Schema<SkinnedFigure>& s) { s.Field("_materials", &SkinnedFigure::_materials); }

    // The material in `slot` (0 body, 1 outline); null when the slot is empty.
    const FigureMaterial* Material(int slot) const;
    // Puts `material` in `slot` (0 or 1; other slots are refused with a warning).
    void SetMaterial(int slot, vz::AssetRef<FigureMaterial> material);
    // Paints the figure's shapes with the materials in the slots.
    void ApplyMaterials();

protected:
    void OnCreated() override { ApplyMaterials(); }

private:
    struct Part {
        vz::Ref<vz::MeshRenderer> renderer;
        vz::Ref<MaterialSlot> slot;
    };
    void Gather();

    std::vector<vz::AssetRef<FigureMaterial>> _materials;
    std::vector<Part> _parts;
    bool _gathered = false;
};
