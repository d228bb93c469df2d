#pragma once
// The exit of a room scene: the heroine reaching it ends the scene — with the next scene of
// the room to come, or with the room's puzzle on its last scene.
#include "engine/scene/Behaviour.h"

class NextLevel final : public vz::Behaviour {
    VZ_TYPE(NextLevel, vz::Behaviour)
protected:
    // Acts on the first entry after each scene load: a second entry (the pet, a stray
    // projectile, stepping out and back) would open a second puzzle or victory.
    void OnTriggerEnter(vz::Collider& other) override;
    void OnEnabled() override;

private:
    void OnSceneWasLoaded(const vz::SceneInfo& scene, vz::SceneLoadMode mode);
    bool _reached = false;
    vz::Connection _onSceneLoaded;
};
