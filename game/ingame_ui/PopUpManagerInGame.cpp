#include "game/ingame_ui/PopUpManagerInGame.h"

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
    co_await vz::Seconds(0.2);
    if (CustomScreen* s = _customScreen.Get()) shown ? s->Show() : s->Hide();
}
