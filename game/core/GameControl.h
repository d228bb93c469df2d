#pragma once
// The room control: owns the pause state. Pausing sets the time scale to 0, which freezes
// every movement scaled by frame time and every wait of game time; real-time waits go on.
// While the connection is lost the game is paused; regaining it resumes the game, even
// if it had been paused for another reason.
#include "engine/scene/Behaviour.h"
#include "game/core/Enumerations.h"

class GameControl : public vz::Behaviour {
    VZ_TYPE(GameControl, vz::Behaviour)
public:
    static inline vz::Ref<GameControl> Instance;

    Enumerations::GamePaused GamePaused() const { return _gamePaused; }
    // NO runs (time scale 1), YES pauses (time scale 0); raises nothing.
    void SetGamePaused(Enumerations::GamePaused value);
    // Sets the pause state as above, then raises GamePauseChanged with it.
    void ChangeGamePauseState(Enumerations::GamePaused pauseValue);
    // True while no room control exists or it runs.
    static bool IsRunning();

    void OnInternetConnectionChanged(InternetStatus status);

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    Enumerations::GamePaused _gamePaused = Enumerations::GamePaused::NO;
    vz::Connection _onInternetConnectionChanged;
};

class DefaultGameControl final : public GameControl {
    VZ_TYPE(DefaultGameControl, GameControl)
};
