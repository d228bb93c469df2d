#pragma once
// Collects the scene's checkpoints at every scene load, for the movement schemes (their
// walking order and push-back places) and the coin manager (the pet's coin clusters).
#include "engine/scene/Behaviour.h"

#include <vector>

class CheckPointsManager final : public vz::Behaviour {
    VZ_TYPE(CheckPointsManager, vz::Behaviour)
public:
    // The objects tagged "Checkpoint" found at the last scene load, in the order found.
    const std::vector<vz::ObjectRef>& CheckpointToMove() const { return _checkpointsToMove; }

protected:
    void OnEnabled() override;
    void OnBeforeFirstFrame() override;

private:
    void OnSceneWasLoaded(const vz::SceneInfo& scene, vz::SceneLoadMode mode);
    std::vector<vz::ObjectRef> _checkpoints;
    std::vector<vz::ObjectRef> _checkpointsToMove;
    vz::Connection _onSceneLoaded;
};
