/*
 * Paints a figure made of many shapes from two materials. The shapes are gathered once, on the
 * first painting, and every later painting walks that list. Setting a material changes no colour
 * by itself; the caller applies the materials afterwards.
 */
#include "game/player/skins/SkinnedFigure.h"

#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/WarnOnce.h"
#include "game/player/skins/MaterialSlot.h"

// A list too short for the slot reads the same as an empty slot: null.
const FigureMaterial* SkinnedFigure::Material(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(_materials.size())) return nullptr;
    return _materials[static_cast<std::size_t>(slot)].Get();
}

void SkinnedFigure::SetMaterial(int slot, vz::AssetRef<FigureMaterial> material) {
    if (slot != BodySlot && slot != OutlineSlot) {
        vz::WarnOnce("SkinnedFigure: there is no material slot {} (0 is the body, 1 the outline); nothing was set", slot);
        return;
    }
    // The list grows just as far as needed: setting the outline on an empty list makes two entries
    // and leaves the body without a material.
    if (_materials.size() <= static_cast<std::size_t>(slot)) _materials.resize(static_cast<std::size_t>(slot) + 1);
    _materials[static_cast<std::size_t>(slot)] = material;
}

void SkinnedFigure::Gather() {
    if (_gathered) return;
    // Set before the search, so a figure without named shapes is not searched again. Shapes added
    // later are not picked up.
    _gathered = true;
    for (MaterialSlot* slot : Object().GetComponentsInChildren<MaterialSlot>(true))
        if (vz::MeshRenderer* r = slot->Object().GetComponent<vz::MeshRenderer>()) _parts.push_back({r, slot});
}

// Colours are laid over the present ones, not reset first: after a material naming "Tunic" and
// "Hair", one naming "Tunic" alone leaves the hair in the earlier colour.
void SkinnedFigure::ApplyMaterials() {
    Gather();
    const FigureMaterial* body = Material(BodySlot);
    const FigureMaterial* outline = Material(OutlineSlot);
    for (const Part& part : _parts) {
        vz::MeshRenderer* r = part.renderer.Get();
        const MaterialSlot* slot = part.slot.Get();
        // A shape removed since the gathering gives a null reference and is skipped.
        if (!r || !slot) continue;
        if (body)
            if (auto c = body->ColorFor(slot->Slot())) r->SetColor(*c);
        // Only a shape drawn with an outline takes the outline's colour.
        if (outline && r->HasOutline())
            if (auto c = outline->ColorFor(slot->Slot())) r->SetOutlineColor(*c);
    }
}
