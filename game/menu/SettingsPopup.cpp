/*
 * Runs the settings pop-up: it steps through the quality presets and opens or closes both itself
 * and the developer panel through ScreenManager. Its own switches wait for Delay, while the
 * panel's act at once. `_shown` and `_cheatsShown` together decide whether the menu's pet is
 * visible, so a change to either is followed by PetAwayWhileUp.
 */
#include "game/menu/SettingsPopup.h"

#include "engine/ui/Text.h"
#include "game/audio_quality/VideoQualitySettings.h"
#include "game/core/NeededInstance.h"
#include "game/menu/ScreenManager.h"
#include "game/menu/display/UI_SkinAndPetCanvas.h"
#include "game/services/AnalyticEvents.h"
#include "game/services/AnalyticsManager.h"
#include "game/shared/CustomScreen.h"
#include "platform/Log.h"

void SettingsPopup::OnCreated() {
    if (!Instance) Instance = this;
    _customScreen = GetComponent<CustomScreen>();
}

void SettingsPopup::OnBeforeFirstFrame() {
    if (VideoQualitySettings* quality = NeededInstance<VideoQualitySettings>(*this)) _videoQualityValue = quality->QualityValue();
    else vz::Log::Warning("The settings pop-up finds no quality settings; it shows the first preset");
    SetButtonText();
}

CustomScreen* SettingsPopup::GetCustomScreen() const { return _customScreen.Get(); }

std::string_view SettingsPopup::LabelOf(int index) {
    switch (index) {
    case 0: return "LOW";
    case 1: return "MEDIUM";
    case 2: return "HIGH";
    default: return {};
    }
}

void SettingsPopup::SetButtonText() {
    std::string_view label = LabelOf(_videoQualityValue);
    // An index outside 0 to 2 has no label, and the button then keeps its current text.
    if (label.empty()) return;
    if (vz::Text* text = _videoQualityButtonText.Get()) text->SetText(std::string(label));
}

void SettingsPopup::Apply(int index) {
    // The choice is remembered and labelled even when there are no quality settings to receive it.
    _videoQualityValue = index;
    if (VideoQualitySettings* quality = NeededInstance<VideoQualitySettings>(*this)) quality->SetGameQuality(index);
    else vz::Log::Error("There are no quality settings to apply preset {} to", index);
    SetButtonText();
}

// The presets form a ring: with a PresetCount of 3, right goes 0, 1, 2, 0 and left goes 0, 2, 1,
// 0.
void SettingsPopup::OnRightVideoQualityButtonClick() { Apply(_videoQualityValue >= PresetCount - 1 ? 0 : _videoQualityValue + 1); }
void SettingsPopup::OnLeftVideoQualityButtonClick() { Apply(_videoQualityValue <= 0 ? PresetCount - 1 : _videoQualityValue - 1); }

void SettingsPopup::Show() { Start(ShowLater()); }
void SettingsPopup::Hide() { Start(HideLater()); }

vz::Sequence SettingsPopup::ShowLater() {
    co_await vz::Seconds(Delay);
    if (ScreenManager* screens = NeededInstance<ScreenManager>(*this)) screens->ShowScreen(Name());
    else if (CustomScreen* own = _customScreen.Get()) own->Show();
    // Set only after the wait, so the pet stays until the pop-up is up.
    _shown = true;
    PetAwayWhileUp();
    // ShowScreen reports the screen underneath a pop-up, so the settings are logged here under
    // their own name.
    AnalyticsManager::LogEvent(AnalyticEvents::E_game_screen, AnalyticEvents::P_screen_name, "settings_screen");
}

vz::Sequence SettingsPopup::HideLater() {
    co_await vz::Seconds(Delay);
    if (ScreenManager* screens = NeededInstance<ScreenManager>(*this)) screens->HideScreen(Name());
    else if (CustomScreen* own = _customScreen.Get()) own->Hide();
    _shown = false;
    PetAwayWhileUp();
}

// Two flags are needed because the panel can close while the settings stay open: `_shown` is then
// still true and the pet remains away.
void SettingsPopup::PetAwayWhileUp() { UI_SkinAndPetCanvas::MenuPetShown(!_shown && !_cheatsShown); }

void SettingsPopup::CheatsShow() {
    const CustomScreen* panel = _cheatsCustomScreen.Get();
    ScreenManager* screens = ScreenManager::Instance.Get();
    // Returning before the flag is set keeps the pet visible when no panel opens.
    if (!panel || !screens) {
        vz::Log::Warning("There is no developer panel to open");
        return;
    }
    screens->ShowScreen(panel->Name());
    _cheatsShown = true;
    PetAwayWhileUp();
}

void SettingsPopup::CheatsHide() {
    const CustomScreen* panel = _cheatsCustomScreen.Get();
    ScreenManager* screens = ScreenManager::Instance.Get();
    if (panel && screens) screens->HideScreen(panel->Name());
    // Cleared even without a panel or manager, so that this flag cannot keep the pet hidden.
    _cheatsShown = false;
    PetAwayWhileUp();
}
