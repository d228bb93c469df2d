#pragma once
// Turns the end of a scene into its screen: the defeat screen after PlayerDie, the victory
// screen after RoomPassed, and the heads-up display away when the exit is reached.
#include "engine/scene/Behaviour.h"
#include "engine/time/Sequence.h"

class InGameScreenControl final : public vz::Behaviour {
    VZ_TYPE(InGameScreenControl, vz::Behaviour)
public:
    void ShowDefeatScreen();
    void ShowVictoryScreen();
    void ReachNextLevel();

protected:
    void OnEnabled() override;

private:
    vz::Sequence OpenDefeatScreen();
    vz::Connection _onPlayerDie;
    vz::Connection _onRoomPassed;
    vz::Connection _onReachNextlevel;
};
