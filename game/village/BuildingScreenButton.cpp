/*
 * Takes a show tap through three steps: claim the touch, call the wired handler, then swap the
 * button's own interactable state for its build button. ResetButtonState undoes the swap until
 * DisableButton locks it for good.
 */
#include "game/village/BuildingScreenButton.h"

#include "engine/ui/Button.h"
#include "game/core/InGameEvents.h"
#include "game/core/NeededInstance.h"
#include "game/village/BuildingScreenButtonControl.h"
#include "game/village/VillageButtonKey.h"

void BuildingScreenButton::OnBeforeFirstFrame() {
    if (!_thisButton) _thisButton = GetComponent<vz::Button>();
    ShowBuildButton(false);
}

void BuildingScreenButton::ShowBuildButton(bool shown) {
    if (vz::SceneObject* b = _buildButton.Get()) b->SetActive(shown);
}

void BuildingScreenButton::SetInteractable(bool on) {
    if (vz::Button* b = _thisButton.Get()) b->SetInteractable(on);
}

// Claims the touch through the controller's BuildingSet, which OnFrame clears on release. Without
// a controller every tap passes.
bool BuildingScreenButton::TakeTouch() {
    BuildingScreenButtonControl* screen = NeededInstance<BuildingScreenButtonControl>(*this);
    if (!screen) return true;
    if (screen->BuildingSet()) return false;
    screen->SetBuildingSet(true);
    return true;
}

void BuildingScreenButton::Click() {
    if (_click) _click();
    else _clickHandler.Invoke();
}

void BuildingScreenButton::OnShowButtonClick() {
    if (!TakeTouch()) return;
    InGameEvents::OnDestroyShownBuilding();
    const vz::Button* self = _thisButton.Get();
    // Checked only after the old preview is dropped, so a tap on a button that is not interactable
    // still removes that preview but shows nothing new.
    if (self && !self->Interactable()) return;
    Click();
    ShowBuildButton(true);
    SetInteractable(false);
}

void BuildingScreenButton::OnShowSecondaryButtonClick(int index) {
    if (!TakeTouch()) return;
    if (_secondaryClick) _secondaryClick(index);
    else {
        // The argument is set on a copy, which leaves the scene's own binding as it was wired.
        vz::MethodBinding call = _secondaryClickHandler;
        call.arg = vz::MethodArg::Int(index);
        call.Invoke();
    }
    ShowBuildButton(true);
    SetInteractable(false);
}

void BuildingScreenButton::OnBuildButtonClick() {
    if (_build) _build();
    else _buildButtonHandler.Invoke();
}

void BuildingScreenButton::ResetButtonState() {
    if (_cantResetButton) return;
    SetInteractable(true);
    ShowBuildButton(false);
}

void BuildingScreenButton::DisableButton() {
    VillageButtonKey::MarkUsed(*this);
    _cantResetButton = true;
    SetInteractable(false);
    ShowBuildButton(false);
}

void BuildingScreenButton::SetKeyForPlayerPrefs(const std::string& name) {
    // The rename must come first, since Used looks the button up by its object's name.
    Object().SetName(name);
    if (!VillageButtonKey::Used(*this)) return;
    DisableButton();
    // Calls the handler directly: OnShowButtonClick would claim a touch and stop at the button
    // just disabled.
    Click();
}
