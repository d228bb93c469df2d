/*
 * Drives the strip of slots: on a scene load it moves built slots to the end, then shows the strip
 * or keeps it hidden for a pending milestone choice. Showing starts a timed sequence that turns on
 * one slot animator after another. The HideSecundaryButtonGroup event leads to the same show, so
 * the strip comes up once a choice is done.
 */
#include "game/village/ButtonGroupControlNew.h"

#include "engine/animation/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/GameConfiguration.h"
#include "game/core/PlayerData.h"
#include "game/village/BuildingGameEvents.h"
#include "game/village/SectorButtonNew.h"
#include "game/village/VillageButtonKey.h"

namespace {
constexpr std::string_view kShowSlot = "ShowButtonAnim";
} // namespace

void ButtonGroupControlNew::OnEnabled() {
    _onSceneLoaded = GetRuntime().SceneLoaded.Connect<&ButtonGroupControlNew::OnSceneLoaded>(this);
    _onHideSecundary = BuildingGameEvents::HideSecundaryButtonGroup.Connect<&ButtonGroupControlNew::OnHideSecundaryButtonGroup>(this);
}

void ButtonGroupControlNew::OnBeforeFirstFrame() {
    if (vz::SceneObject* close = _noThanksButtonGO.Get()) close->SetActive(false);
    for (const auto& slot : _allButtons)
        if (SectorButtonNew* s = slot.Get())
            if (vz::Animator* a = s->GetAnimator()) a->SetBool(kShowSlot, false);
}

void ButtonGroupControlNew::OnSceneLoaded(const vz::SceneInfo&, vz::SceneLoadMode) {
    CheckIfButtonAlreadyUsed();
    // A choice of the milestone visit comes first: the strip waits for it.
    if (PlayerData::BuildingOfBuildingsThatMustBeBuildedFinished() != 0 || !GameConfiguration::GoToVilage()) ButtonsShow();
    else ButtonsHide();
}

void ButtonGroupControlNew::OnHideSecundaryButtonGroup() {
    ButtonsShow();
    CheckIfButtonAlreadyUsed();
}

void ButtonGroupControlNew::CheckIfButtonAlreadyUsed() {
    for (const auto& slot : _allButtons) {
        SectorButtonNew* s = slot.Get();
        if (!s || !VillageButtonKey::Stored(*s)) continue;
        vz::SceneObject& o = s->Object();
        // Going last one by one keeps the built slots in list order: with A, B, C, D and B and C
        // built, the strip reads A, D, B, C.
        o.SetAsLastSibling();
        o.SetLocalScale(vz::Vec3(1.f));
    }
}

void ButtonGroupControlNew::ButtonsShow() {
    if (vz::CanvasGroup* g = _canvasGroup.Get()) g->SetShown(true);
    // A second show restarts the sequence; without the stop two would run side by side.
    Stop(_popIn);
    _popIn = Start(PopIn());
}

vz::Sequence ButtonGroupControlNew::PopIn() {
    co_await vz::Seconds(kFirstSlotAfter);
    for (std::size_t i = 0; i < _allButtons.size(); ++i) {
        // The wait comes before each slot, so the first pops in at 1.05 s and the fourth at 1.2 s.
        // An empty entry still takes its 0.05 s.
        co_await vz::Seconds(kBetweenSlots);
        if (SectorButtonNew* s = _allButtons[i].Get())
            if (vz::Animator* a = s->GetAnimator()) a->SetBool(kShowSlot, true);
    }
    if (vz::SceneObject* close = _noThanksButtonGO.Get()) close->SetActive(true);
}

void ButtonGroupControlNew::ButtonsHide() {
    // A running pop-in would otherwise go on and bring up the close button after the strip was
    // hidden.
    Stop(_popIn);
    if (vz::CanvasGroup* g = _canvasGroup.Get()) g->SetShown(false);
}

void ButtonGroupControlNew::SetButtonsActive(bool active) {
    for (const auto& slot : _allButtons)
        if (SectorButtonNew* s = slot.Get()) s->Object().SetActive(active);
}
