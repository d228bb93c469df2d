/*
 * Holds the button handlers, which pass straight on to showing and hiding the panel, and the scene
 * data these two work with.
 */
#pragma once
// One room's group in the relic scroll, with an information panel it can show beside it.
#include "engine/scene/Behaviour.h"
#include "engine/ui/CanvasGroup.h"

class RelicGroup final : public vz::Behaviour {
    VZ_TYPE(RelicGroup, vz::Behaviour)
public:
    static void Describe(vz::Schema<RelicGroup>& s) {
        s.Field("_infoCanvasGroup", &RelicGroup::_infoCanvasGroup)
            .Field("_OffsetInfoGroupPosition", &RelicGroup::_OffsetInfoGroupPosition)
            .Method("OnRelicInfoButtonClick", &RelicGroup::OnRelicInfoButtonClick)
            .Method("OnCloseRelicInfoButtonClick", &RelicGroup::OnCloseRelicInfoButtonClick);
    }
    void OnRelicInfoButtonClick() { ShowRelicInfo(); }
    void OnCloseRelicInfoButtonClick() { HideRelicInfo(); }
    void ShowRelicInfo();
    void HideRelicInfo();

private:
    vz::Ref<vz::CanvasGroup> _infoCanvasGroup;
    // Added to the group's own position each time the panel is shown, so zero puts the panel
    // exactly on the group.
    vz::Vec3 _OffsetInfoGroupPosition{0.f};
};
