#pragma once
// Collects the scene's start marker and path points at every scene load, for the
// movement schemes.
#include "engine/scene/Behaviour.h"

#include <vector>

class PathManager final : public vz::Behaviour {
    VZ_TYPE(PathManager, vz::Behaviour)
public:
    vz::Vec3 StartPosition() const { return _startPosition; }
    void SetStartPosition(vz::Vec3 p) { _startPosition = p; }
    // Positions of the objects tagged "Path", in the order the scene search returns them.
    const std::vector<vz::Vec3>& PathToMove() const { return _pathToMove; }
    vz::SceneObject* StartPathObject() const { return _startPathGo.Get(); }

protected:
    void OnEnabled() override;
    void OnBeforeFirstFrame() override;

private:
    void OnSceneWasLoaded(const vz::SceneInfo& scene, vz::SceneLoadMode mode);
    vz::Vec3 _startPosition{0.f};
    std::vector<vz::Vec3> _pathToMove;
    std::vector<vz::ObjectRef> _paths;
    vz::ObjectRef _startPathGo;
    vz::Connection _onSceneLoaded;
};
