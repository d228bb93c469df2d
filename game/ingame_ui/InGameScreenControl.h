#pragma once
// Turns the end of a scene into its screen: the defeat screen after PlayerDie, the victory
// screen after RoomPassed, and the heads-up display away when the exit is reached. The
// defeat screen waits `_delayForDefeatScreen` seconds of game time (0.2 unless the data
// says otherwise; the rooms give the heroine's collapse a beat of its own before it).
#include "engine/scene/Behaviour.h"
#include "engine/time/Sequence.h"

class InGameScreenControl final : public vz::Behaviour {
    VZ_TYPE(InGameScreenControl, vz::Behaviour)
public:
    static void Describe(vz::Schema<InGameScreenControl>& s) {
        s.Field("_delayForDefeatScreen", &InGameScreenControl::_delayForDefeatScreen);
    }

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
    float _delayForDefeatScreen = 0.2f;
};
