#pragma once
// The village's strip of slots. On a milestone visit with a choice to make it stays hidden;
// otherwise (and right after the choice is built) it shows itself and its slots pop in one
// after another, the close button last. Built slots stand at the strip's end.
#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneInfo.h"
#include "engine/time/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "game/village/SectorButtonNew.h"

#include <vector>

class ButtonGroupControlNew final : public vz::Behaviour {
    VZ_TYPE(ButtonGroupControlNew, vz::Behaviour)
public:
    // The pop-in: 1 s after the strip shows, then one slot every 0.05 s.
    static constexpr float kFirstSlotAfter = 1.f;
    static constexpr float kBetweenSlots = 0.05f;

    static void Describe(vz::Schema<ButtonGroupControlNew>& s) {
        s.Field("_allButtons", &ButtonGroupControlNew::_allButtons)
            .Field("_canvasGroup", &ButtonGroupControlNew::_canvasGroup)
            .Field("_noThanksButtonGO", &ButtonGroupControlNew::_noThanksButtonGO)
            .Method("ActivateButtons", &ButtonGroupControlNew::ActivateButtons)
            .Method("DeactivateButtons", &ButtonGroupControlNew::DeactivateButtons);
    }

    void ButtonsShow();
    void ButtonsHide();
    // Built slots (their names stored) move to the end of the strip, in list order.
    void CheckIfButtonAlreadyUsed();
    void ActivateButtons() { SetButtonsActive(true); }
    void DeactivateButtons() { SetButtonsActive(false); }
    const std::vector<vz::Ref<SectorButtonNew>>& AllButtons() const { return _allButtons; }

protected:
    void OnEnabled() override;
    void OnBeforeFirstFrame() override;

private:
    void OnSceneLoaded(const vz::SceneInfo& scene, vz::SceneLoadMode mode);
    void OnHideSecundaryButtonGroup();
    vz::Sequence PopIn();
    void SetButtonsActive(bool active);

    std::vector<vz::Ref<SectorButtonNew>> _allButtons;
    vz::Ref<vz::CanvasGroup> _canvasGroup;
    vz::ObjectRef _noThanksButtonGO;
    vz::SequenceHandle _popIn;
    vz::Connection _onSceneLoaded;
    vz::Connection _onHideSecundary;
};
