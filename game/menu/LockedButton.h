#pragma once
// A menu entry the player cannot use yet shows it: while the rooms completed
// ("ProgressRoom") are `_opensAfterRooms` or fewer, the button is dimmed and its padlock
// shows with the chapter that opens it ("CHAPTER 2"). The button still takes a press (its
// handler says what opens it). Read when the menu opens; the progress cannot change while
// the menu is up (only the developer panel's wipe does, and it reloads the game).
#include "engine/scene/Behaviour.h"
#include "engine/ui/CanvasGroup.h"

class LockedButton final : public vz::Behaviour {
    VZ_TYPE(LockedButton, vz::Behaviour)
public:
    // The share of its look a locked button keeps.
    static constexpr float DimmedAlpha = 0.55f;

    static void Describe(vz::Schema<LockedButton>& s) {
        s.Field("_opensAfterRooms", &LockedButton::_opensAfterRooms)
            .Field("_canvasGroup", &LockedButton::_canvasGroup)
            .Field("_padlock", &LockedButton::_padlock);
    }

    bool Locked() const { return _locked; }
    int OpensAfterRooms() const { return _opensAfterRooms; }
    // Shows the state the stored progress gives.
    void Refresh();

protected:
    void OnEnabled() override { Refresh(); }

private:
    int _opensAfterRooms = 0;
    vz::Ref<vz::CanvasGroup> _canvasGroup;   // dimmed while locked (its own object's unless set)
    vz::ObjectRef _padlock;                  // shown while locked
    bool _locked = false;
};
