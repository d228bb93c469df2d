#pragma once
// The in-game settings pop-up. It opens and closes 0.2 s after the press, so the button's
// press animation plays first, and hides itself 0.2 s after its first frame. While it is
// open the room is paused (it says PAUSED): opening pauses a running room, closing resumes
// it if the pop-up paused it and nothing has resumed it since. Its waits count real time,
// so a paused room still closes it.
#include "engine/scene/Behaviour.h"
#include "engine/time/Sequence.h"

class CustomScreen;

class PopUpManagerInGame final : public vz::Behaviour {
    VZ_TYPE(PopUpManagerInGame, vz::Behaviour)
public:
    static inline vz::Ref<PopUpManagerInGame> Instance;

    static void Describe(vz::Schema<PopUpManagerInGame>& s) {
        s.Method("PopupActive", &PopUpManagerInGame::PopupActive).Method("PopupInactive", &PopUpManagerInGame::PopupInactive);
    }

    void PopupActive();
    void PopupInactive();
    bool IsShown() const;

protected:
    void OnCreated() override;
    void OnBeforeFirstFrame() override;

private:
    vz::Sequence SwitchLater(bool shown);

    vz::Ref<CustomScreen> _customScreen;
    bool _pausedTheRoom = false;
};
