#pragma once
// The relic scroll: a vertical list with one group per room of the room list. Passed rooms
// show at full strength, the others dimmed, and the list scrolls to the latest passed room.
#include "engine/scene/Behaviour.h"
#include "engine/time/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/shared/CustomScreen.h"

#include <vector>

class RelicsScreen final : public vz::Behaviour {
    VZ_TYPE(RelicsScreen, vz::Behaviour)
public:
    static inline vz::Ref<RelicsScreen> Instance;
    static void Describe(vz::Schema<RelicsScreen>& s) {
        s.Field("_relicsCanvasGroup", &RelicsScreen::_relicsCanvasGroup)
            .Field("_scrollRect", &RelicsScreen::_scrollRect)
            .Field("_contentPanel", &RelicsScreen::_contentPanel)
            .Method("ShowRelicsSreen", &RelicsScreen::ShowRelicsSreen)
            .Method("HideRelicsScreen", &RelicsScreen::HideRelicsScreen)
            .Method("OnCloseRelicsScreenButtonClick", &RelicsScreen::OnCloseRelicsScreenButtonClick);
    }

    void ShowRelicsSreen();
    void HideRelicsScreen();
    void OnCloseRelicsScreenButtonClick();
    void ActivateRelicsCanvasGroup();

protected:
    void OnCreated() override;

private:
    void ScrollTo(vz::CanvasGroup& group);
    vz::Sequence ShowAfterPress();
    vz::Sequence HideAfterPress();

    std::vector<vz::Ref<vz::CanvasGroup>> _relicsCanvasGroup;
    vz::Ref<vz::ScrollRect> _scrollRect;
    vz::Ref<vz::RectTransform> _contentPanel;
    vz::Ref<CustomScreen> _customScreen;
};
