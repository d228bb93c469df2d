/*
 * Switches the backdrop through a short delayed sequence, and requests the hidden state once
 * before the first frame so that the menu opens without it.
 */
#include "game/menu/PopupManager.h"

#include "game/shared/CustomScreen.h"
#include "platform/Log.h"

void PopupManager::OnCreated() {
    if (!Instance) Instance = this;
    _screen = GetComponent<CustomScreen>();
    if (!_screen) vz::Log::Warning("The pop-up backdrop {} has no screen to show", Name());
}

void PopupManager::OnBeforeFirstFrame() { PopupInactive(); }

void PopupManager::PopupActive() { Start(SwitchLater(true)); }
void PopupManager::PopupInactive() { Start(SwitchLater(false)); }

vz::Sequence PopupManager::SwitchLater(bool shown) {
    co_await vz::Seconds(Delay);
    // The screen is looked up after the wait, since it may have gone meanwhile.
    if (CustomScreen* s = _screen.Get()) shown ? s->Show() : s->Hide();
}
