#pragma once
// Names the material slot of the shape on its object (the MeshRenderer beside it), so the
// dressed character (`SkinnedFigure`) knows which colour of a material paints it.
#include "engine/core/Schema.h"
#include "engine/scene/Behaviour.h"

#include <string>

class MaterialSlot final : public vz::Behaviour {
    VZ_TYPE(MaterialSlot, vz::Behaviour)
public:
    static void Describe(vz::Schema<MaterialSlot>& s) { s.Field("_slot", &MaterialSlot::_slot); }
    const std::string& Slot() const { return _slot; }

private:
    std::string _slot;
};
