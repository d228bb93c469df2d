#pragma once
// A pet that goes along with the heroine (abstract): it stands a unit behind her pet point
// when she is put at a scene's start, and keeps the coin clusters of the scene, in the order
// of the checkpoints along her path, to fetch one after another once she comes within
// `DistanceToGoToCluster` of the next (along x and along z, each on its own).
//
// The cluster places are copied when they arrive: the coin manager clears its own list at
// the next scene load.
#include "engine/core/Connection.h"
#include "engine/core/Math.h"
#include "engine/scene/SceneInfo.h"
#include "game/player/pets/MovePetCharacter.h"

#include <vector>

class PlayerController;

class MoveAlongPlayer : public MovePetCharacter {
    VZ_TYPE(MoveAlongPlayer, MovePetCharacter)
public:
    static void Describe(vz::Schema<MoveAlongPlayer>& s) { s.Field("DistanceToGoToCluster", &MoveAlongPlayer::DistanceToGoToCluster); }

    float DistanceToGoToCluster = 1.5f;
    std::vector<vz::Vec3> ClusterPositions;
    vz::Vec3 ClusterPosition{0.f};
    bool ClusterExist = false;
    int ClusterIndex = 0;
    bool MoveToCluster = false;

    // The heroine, found on first use (null outside a room).
    PlayerController* PlayerControllerSC();

    virtual void OnsceneLoaded(const vz::SceneInfo& scene, vz::SceneLoadMode mode);
    virtual void OnPlayerOnStartPosition();
    virtual void OnCoinClusterPositions(const std::vector<vz::Vec3>& positions);

protected:
    MoveAlongPlayer() = default;
    void OnEnabled() override;
    // A unit behind the heroine's pet point; false (nothing to go by) without her or it.
    bool Station(vz::Vec3& station, vz::Vec3& petPointForward);

private:
    void SceneLoadedHandler(const vz::SceneInfo& scene, vz::SceneLoadMode mode) { OnsceneLoaded(scene, mode); }
    void StartPositionHandler() { OnPlayerOnStartPosition(); }
    void ClusterPositionsHandler(const std::vector<vz::Vec3>& positions) { OnCoinClusterPositions(positions); }

    vz::Ref<PlayerController> _playerController;
    vz::Connection _onSceneLoaded;
    vz::Connection _onPlayerOnStartPosition;
    vz::Connection _onCoinClusterPositions;
};
