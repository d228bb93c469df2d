/*
 * Turns a pause state into a time scale and a broadcast. A connection change takes the same path
 * as a direct request.
 */
#include "game/core/GameControl.h"

#include "engine/time/Time.h"
#include "game/core/InGameEvents.h"
#include "game/core/ConnectionEvents.h"

void GameControl::OnCreated() {
    // A later control does not replace a live first one, nor is it destroyed here.
    if (!Instance) Instance = this;
}

void GameControl::OnEnabled() { _onInternetConnectionChanged = ConnectionEvents::OnInternetConnectionChanged.Connect<&GameControl::OnInternetConnectionChanged>(this); }

void GameControl::SetGamePaused(Enumerations::GamePaused value) {
    _gamePaused = value;
    vz::Time::SetScale(value == Enumerations::GamePaused::NO ? 1.f : 0.f);
}

void GameControl::ChangeGamePauseState(Enumerations::GamePaused pauseValue) {
    // The state and the time scale change before the event goes out, so handlers already run with
    // the new values.
    SetGamePaused(pauseValue);
    InGameEvents::GamePauseChanged(pauseValue);
}

bool GameControl::IsRunning() {
    GameControl* c = Instance.Get();
    return !c || c->_gamePaused == Enumerations::GamePaused::NO;
}

void GameControl::OnInternetConnectionChanged(InternetStatus status) {
    if (status == InternetStatus::HAS_CONNECTION) ChangeGamePauseState(Enumerations::GamePaused::NO);
    else if (status == InternetStatus::NO_CONNECTION) ChangeGamePauseState(Enumerations::GamePaused::YES);
}
