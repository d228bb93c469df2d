/*
 * Ties the pet to the room's events and works out where it should stand. Enabling connects a scene
 * load, the heroine's placing at the start and the arrival of coin clusters to virtual methods
 * that a derived pet can extend. The cluster list, its index and the current place are shared with
 * derived classes, and a scene load must empty them before the new list comes in.
 */
#include "game/player/pets/MoveAlongPlayer.h"

#include "game/core/InGameEvents.h"
#include "game/player/PlayerController.h"

void MoveAlongPlayer::OnEnabled() {
    _onSceneLoaded = GetRuntime().SceneLoaded.Connect<&MoveAlongPlayer::SceneLoadedHandler>(this);
    _onPlayerOnStartPosition = InGameEvents::PlayerOnStartPosition.Connect<&MoveAlongPlayer::StartPositionHandler>(this);
    _onCoinClusterPositions = InGameEvents::CoinClusterPositions.Connect<&MoveAlongPlayer::ClusterPositionsHandler>(this);
}

// Looks the heroine up again while the cached reference is empty, so a call made before she exists
// does no harm to later ones.
PlayerController* MoveAlongPlayer::PlayerControllerSC() {
    if (!_playerController) _playerController = PlayerController::Instance.Get();
    return _playerController.Get();
}

// On false both outputs are left unwritten, so callers must test the result first. With the point
// at (0, 0, 5) facing (0, 0, 1) the station is (0, 0, 4).
bool MoveAlongPlayer::Station(vz::Vec3& station, vz::Vec3& petPointForward) {
    PlayerController* player = PlayerControllerSC();
    const vz::SceneObject* point = player ? player->PetPosition() : nullptr;
    if (!point) return false;
    petPointForward = point->Forward();
    station = point->Position() - petPointForward;
    return true;
}

void MoveAlongPlayer::OnsceneLoaded(const vz::SceneInfo&, vz::SceneLoadMode) {
    ClusterPositions.clear();
    ClusterIndex = 0;
}

void MoveAlongPlayer::OnPlayerOnStartPosition() {
    vz::Vec3 station, forward;
    if (Station(station, forward)) Object().SetPosition(station);
}

void MoveAlongPlayer::OnCoinClusterPositions(const std::vector<vz::Vec3>& positions) {
    if (positions.empty()) return;   // nothing to fetch: the pet stays as it was
    ClusterExist = true;
    ClusterPositions = positions;
    // The front entry matches index 0, which the scene load has set; the index is not reset here.
    ClusterPosition = ClusterPositions.front();
}
