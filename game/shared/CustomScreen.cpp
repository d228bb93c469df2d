/*
 * Switches a screen through the canvas group found on its own object when it is created. Show and
 * Hide both go through Switch, which does nothing without a group, and IsShown reads the state
 * back from the group's alpha.
 */
#include "game/shared/CustomScreen.h"

#include "engine/ui/CanvasGroup.h"
#include "platform/Log.h"
#include "platform/Transcript.h"

void CustomScreen::OnCreated() {
    _canvasGroup = GetComponent<vz::CanvasGroup>();
    if (!_canvasGroup) vz::Log::Warning("Screen {} has no canvas group; it cannot be shown or hidden", Name());
}

vz::CanvasGroup* CustomScreen::GetCanvasGroup() const { return _canvasGroup.Get(); }

void CustomScreen::Show() { Switch(true); }
void CustomScreen::Hide() { Switch(false); }

void CustomScreen::Switch(bool shown) {
    vz::CanvasGroup* g = _canvasGroup.Get();
    if (!g) return;
    // Compared before SetShown changes the group, so showing a screen that is already shown adds
    // no transcript entry.
    const bool changed = IsShown() != shown;
    g->SetShown(shown);
    // Every screen the player is shown or loses is told in the transcript.
    if (changed && vz::Transcript::Enabled())
        vz::Transcript::Record("ui", {{_screenType == ::ScreenType::POPUP ? "popup" : "screen", Object().PathName()}, {"shown", shown}});
}

bool CustomScreen::IsShown() const {
    const vz::CanvasGroup* g = _canvasGroup.Get();
    return g && g->Alpha() >= 1.f;
}
