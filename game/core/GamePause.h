#pragma once
// Pausing and resuming the game from the screens that do it (the tutorial, the room
// camera's opening close-up): through the room control when there is one, otherwise the
// same time scale and GamePauseChanged, so a scene without a room control still stops.
#include "engine/time/Time.h"
#include "game/core/Enumerations.h"
#include "game/core/GameControl.h"
#include "game/core/InGameEvents.h"

class GamePause {
public:
    static void Change(Enumerations::GamePaused value) {
        if (GameControl* control = GameControl::Instance.Get()) {
            control->ChangeGamePauseState(value);
            return;
        }
        vz::Time::SetScale(value == Enumerations::GamePaused::NO ? 1.f : 0.f);
        InGameEvents::GamePauseChanged(value);
    }
};
