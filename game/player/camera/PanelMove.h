#pragma once
// Lowers a panel's top edge on screens twice as tall as wide or taller, clear of a notch.
#include "engine/scene/Behaviour.h"

namespace vz {
class RectTransform;
}

class PanelMove final : public vz::Behaviour {
    VZ_TYPE(PanelMove, vz::Behaviour)
public:
    static void Describe(vz::Schema<PanelMove>& s) { s.Field("TopOffset", &PanelMove::TopOffset); }
    float TopOffset = 0.f;

protected:
    void OnCreated() override;

private:
    vz::Ref<vz::RectTransform> _rect;
};
