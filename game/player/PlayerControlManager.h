#pragma once
// Spawns the heroine, once per room, from the template of the selected character, and
// removes her when the player leaves the rooms.
#include "engine/scene/Behaviour.h"
#include "game/player/PlayerControlData.h"

#include <vector>

class PlayerControlManager final : public vz::Behaviour {
    VZ_TYPE(PlayerControlManager, vz::Behaviour)
public:
    static void Describe(vz::Schema<PlayerControlManager>& s) {
        s.Field("_playerCharacters", &PlayerControlManager::_playerCharacters);
    }
    vz::SceneObject* PlayerCharacterObject() const { return _playerCharacterGO.Get(); }

protected:
    void OnBeforeFirstFrame() override;
    void OnDestroyed() override;

private:
    std::vector<PlayerControlData> _playerCharacters;
    vz::ObjectRef _playerCharacterGO;
};
