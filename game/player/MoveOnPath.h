#pragma once
// The path state every movement scheme shares. At each scene load the scene's path points
// are put in walking order from the start marker, the checkpoints along them, and the
// heroine is placed on the first point facing the second. She then walks from point to
// point towards the next one, by the distance her run animation moved in the frame.
#include "engine/core/Math.h"
#include "game/core/Enumerations.h"
#include "game/player/MoveCharacter.h"

#include <string>
#include <vector>

class PathManager;
class CheckPointsManager;

class MoveOnPath : public MoveCharacter {
    VZ_TYPE(MoveOnPath, MoveCharacter)
public:
    // The room's managers, found on first use (null when the room has none).
    PathManager* PathManagerSC();
    CheckPointsManager* CheckpointManagerSC();

    const std::vector<vz::Vec3>& AllPathsByOrder() const { return _allPathsByOrder; }
    const std::vector<vz::ObjectRef>& AllCheckpointsByOrder() const { return _allCheckpointsByOrder; }
    const std::vector<vz::Vec3>& PositionsToMoveIfIsHit() const { return _positionsToMoveIfIsHit; }
    Enumerations::MovementType MovementTypeRead() const { return _movementType; }

    int IndexInPathToMove() const { return _indexInPathToMove; }
    int IndexForPositionIfHit() const { return _indexForPositionIfHit; }
    vz::Vec3 PathToMove() const { return _pathToMove; }
    vz::Vec3 PositionToMoveIfHit() const { return _positionToMoveIfHit; }
    bool ArrivedAtEnd() const { return _indexInPathToMove == static_cast<int>(_allPathsByOrder.size()); }
    // From the heroine to the point walked to, normalised, then flattened (not normalised
    // again). Two points at one spot give a zero direction, never NaN.
    vz::Vec3 DirectionToNextPath();

    bool RotatePlayer() const { return _rotatePlayer; }
    bool PlayerCantMove() const { return _playerCantMove; }
    bool IsHit() const { return _isHit; }
    bool MovedFromStartPosition() const { return _movedFromStartPosition; }

protected:
    MoveOnPath() = default;

    void OnBeforeFirstFrame() override {}
    void OnEnabled() override;

    virtual void OnPlayerDie();
    virtual void OnSceneWasLoaded(const vz::SceneInfo& scene, vz::SceneLoadMode mode);
    virtual void GamePauseChanged(Enumerations::GamePaused pauseValue);
    virtual void CheckIfPlayerMovedFromStartPosition();
    void OnPlayerTakeDamage(int playerCurrentHp);

    // ---- shared steps of the schemes
    // Input comes back in a frame with no finger on the screen while the game runs.
    void ReenableInputWhenReleased();
    // A touch that has just begun over the interface is the interface's, not a step.
    static bool TouchBeganOverInterface();
    // Turns towards `direction` (flattened) by at most RotationSpeed × frame time.
    void TurnTowards(vz::Vec3 direction);
    // Turns towards the point at IndexInPathToMove, when there is one.
    void TurnTowardsNextPoint();
    // Steps along `direction` by `distance`, never past PathToMove: a long frame (or the
    // cheat speed) must not carry her beyond the point she walks to.
    void StepTowardsPathToMove(vz::Vec3 direction, float distance);
    // One point further along the path.
    void AdvancePathIndex();
    // Chooses the push-back place for the checkpoint position `target`: the path point
    // nearest it (within 0.1), the walk going on after that point; else the target itself,
    // with the path index kept (warned).
    void ChoosePushBackTarget(vz::Vec3 target);
    // Moves towards PositionToMoveIfHit; true once there (snapped). A push-back speed of 0
    // or less arrives at once.
    bool MoveBack();

    Enumerations::MovementType _movementType = Enumerations::MovementType::GRID_MOVE;
    std::vector<vz::Vec3> _allPaths;
    std::vector<vz::Vec3> _allPathsByOrder;
    std::vector<vz::ObjectRef> _allCheckpoints;
    std::vector<vz::ObjectRef> _allCheckpointsByOrder;
    std::vector<vz::Vec3> _positionsToMoveIfIsHit;
    bool _rotatePlayer = false;
    bool _playerCantMove = false;
    bool _isHit = false;
    bool _setPositionWhenIHitOnce = false;
    bool _movedFromStartPosition = false;
    vz::Vec3 _pathToMove{0.f};
    vz::Vec3 _positionToMoveIfHit{0.f};
    int _indexInPathToMove = 0;
    int _indexForPositionIfHit = -1;
    vz::Vec3 _directionToNextPath{0.f};
    vz::Vec3 _closestPath{0.f};

private:
    void OrderPath();
    void OrderCheckpoints();
    void PlaceAtStart(const std::string& sceneName);
    Enumerations::MovementType StoredMovementType() const;

    vz::Ref<PathManager> _pathManager;
    vz::Ref<CheckPointsManager> _checkPointManager;
    vz::Connection _onGamePauseChanged;
    vz::Connection _onPlayerDie;
    vz::Connection _onPlayerTakeDamage;
    vz::Connection _onSceneLoaded;
};
