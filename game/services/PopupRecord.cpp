/*
 * Switches a pop-up after noting whether that is a change, since Show or Hide alters the state
 * compared; null is ignored.
 */
#include "game/services/PopupRecord.h"

#include "game/menu/CustomScreen.h"
#include "platform/Transcript.h"

void ShowServicePopup(CustomScreen* popup, bool shown) {
    if (!popup) return;
    const bool changed = popup->IsShown() != shown;
    if (shown) popup->Show();
    else popup->Hide();
    if (changed && vz::Transcript::Enabled()) vz::Transcript::Record("ui", {{"popup", popup->Object().PathName()}, {"shown", shown}});
}
