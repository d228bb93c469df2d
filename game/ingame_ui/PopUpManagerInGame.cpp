/*
 * Funnels opening, closing and the initial hiding through one delayed sequence, SwitchLater, which
 * switches the screen first and then the room's pause.
 */
#include "game/ingame_ui/PopUpManagerInGame.h"

#include "game/core/GameControl.h"
#include "game/shared/CustomScreen.h"

void PopUpManagerInGame::OnCreated() {
    if (!Instance) Instance = this;
    _customScreen = GetComponent<CustomScreen>();
}

void PopUpManagerInGame::OnBeforeFirstFrame() { Start(SwitchLater(false)); }

void PopUpManagerInGame::PopupActive() { Start(SwitchLater(true)); }
void PopUpManagerInGame::PopupInactive() { Start(SwitchLater(false)); }

bool PopUpManagerInGame::IsShown() const {
    const CustomScreen* s = _customScreen.Get();
    return s && s->IsShown();
}

vz::Sequence PopUpManagerInGame::SwitchLater(bool shown) {
    co_await vz::RealSeconds(0.2);
    if (CustomScreen* s = _customScreen.Get()) shown ? s->Show() : s->Hide();
    GameControl* room = GameControl::Instance.Get();
    // Without a room the pop-up still opens and closes; only the pause is left out.
    if (!room) co_return;
    // A room that was already paused leaves _pausedTheRoom false, so closing the pop-up does not
    // resume a pause it did not cause.
    if (shown && !_pausedTheRoom && room->GamePaused() == Enumerations::GamePaused::NO) {
        _pausedTheRoom = true;
        room->ChangeGamePauseState(Enumerations::GamePaused::YES);
    } else if (!shown && _pausedTheRoom) {
        _pausedTheRoom = false;
        if (room->GamePaused() == Enumerations::GamePaused::YES) room->ChangeGamePauseState(Enumerations::GamePaused::NO);
    }
}
