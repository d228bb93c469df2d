/*
 * Chooses from a list of mode entries and holds a reference to the spawned control.
 */
#pragma once
// Spawns the room control object for the current game mode.
#include "engine/scene/Behaviour.h"
#include "game/core/GameControlData.h"

#include <vector>

class GameControlManager final : public vz::Behaviour {
    VZ_TYPE(GameControlManager, vz::Behaviour)
public:
    static void Describe(vz::Schema<GameControlManager>& s) { s.Field("_gameControls", &GameControlManager::_gameControls); }
    // Null before the first frame, after a missing entry or failed spawn, and once the control is
    // destroyed.
    vz::SceneObject* GameControlObject() const { return _gameControlGO.Get(); }

protected:
    void OnBeforeFirstFrame() override;
    void OnDestroyed() override;

private:
    std::vector<GameControlData> _gameControls;
    vz::ObjectRef _gameControlGO;
};
