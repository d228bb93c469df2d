/*
 * Prepares the heroine's path at scene load and supplies the steps that the movement schemes build
 * their frames from. Loading orders the path points, sorts the checkpoints along them and puts her
 * on the first point; from then on _indexInPathToMove names the point she walks to next. The event
 * handlers mostly set flags, which a scheme's OnFrame reads. After a hit the scheme calls
 * ChoosePushBackTarget once, then MoveBack frame after frame until it returns true, and clears
 * _isHit itself.
 */
#include "game/player/MoveOnPath.h"

#include "engine/scene/Objects.h"
#include "engine/scene/WarnOnce.h"
#include "engine/time/Time.h"
#include "game/core/CheckPointsManager.h"
#include "game/core/GameControl.h"
#include "game/core/InGameEvents.h"
#include "game/core/PlayerData.h"
#include "game/core/Utility.h"
#include "game/player/CustomInput.h"
#include "game/player/MovementAdapter.h"
#include "game/player/PathManager.h"
#include "game/player/PathOrdering.h"
#include "platform/Log.h"
#include "platform/Transcript.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace {
// Where a push-back counts as arrived, and the point it then snaps onto.
constexpr float kMoveBackArrival = 0.01f;
// How far from the path start the heroine must get before the tutorial's finger goes.
constexpr float kMovedFromStartDistance = 5.f;

// Drops the height, so that turns stay about the vertical axis.
vz::Vec3 Flat(vz::Vec3 v) { return {v.x, 0.f, v.z}; }
} // namespace

PathManager* MoveOnPath::PathManagerSC() {
    // Searches only while the reference is empty. The result can still be null, so callers check
    // it.
    if (!_pathManager) _pathManager = vz::Objects::FindFirst<PathManager>();
    return _pathManager.Get();
}

CheckPointsManager* MoveOnPath::CheckpointManagerSC() {
    if (!_checkPointManager) _checkPointManager = vz::Objects::FindFirst<CheckPointsManager>();
    return _checkPointManager.Get();
}

void MoveOnPath::OnEnabled() {
    _onGamePauseChanged = InGameEvents::OnGamePauseChanged.Connect<&MoveOnPath::GamePauseChanged>(this);
    _onPlayerDie = InGameEvents::PlayerDie.Connect<&MoveOnPath::OnPlayerDie>(this);
    _onPlayerTakeDamage = InGameEvents::PlayerTakeDamage.Connect<&MoveOnPath::OnPlayerTakeDamage>(this);
    _onSceneLoaded = GetRuntime().SceneLoaded.Connect<&MoveOnPath::OnSceneWasLoaded>(this);
}

// ---- scene load

void MoveOnPath::OnSceneWasLoaded(const vz::SceneInfo& scene, vz::SceneLoadMode) {
    // A finger held across the load keeps input off until ReenableInputWhenReleased sees it
    // lifted.
    if (CustomInput::AnyFingerDown()) _isEnabled = false;
    _setPositionWhenIHitOnce = false;
    _rotatePlayer = false;
    _playerCantMove = false;
    _allPaths.clear();
    _allPathsByOrder.clear();
    _allCheckpoints.clear();
    _allCheckpointsByOrder.clear();
    _positionsToMoveIfIsHit.clear();
    // She is placed on point 0, so the first point to walk to is 1. The -1 below means no
    // checkpoint has been passed, and the schemes then drop a hit without pushing her back.
    _indexInPathToMove = 1;
    _indexForPositionIfHit = -1;
    _isMoving = false;

    PathManager* paths = PathManagerSC();
    if (!paths) vz::Log::Error("Scene {} is played without a path manager: the heroine has no path", scene.name);
    _closestPath = paths ? paths->StartPosition() : vz::Vec3(0.f);
    if (paths) _allPaths = paths->PathToMove();
    // The path comes first, because the checkpoints are sorted against the ordered points.
    OrderPath();
    OrderCheckpoints();

    _movementType = StoredMovementType();
    // The checkpoint objects may go only after OrderCheckpoints has copied their positions, which
    // push-backs still need in the other schemes.
    if (_movementType != Enumerations::MovementType::CHECKPOINT_MOVE)
        for (const vz::ObjectRef& c : _allCheckpoints)
            if (vz::SceneObject* o = c.Get()) vz::Objects::Destroy(o);

    PlaceAtStart(scene.name);
    InGameEvents::OnPlayerOnStartPosition();
}

void MoveOnPath::OrderPath() {
    for (std::size_t i : PathOrdering::NearestNeighbourOrder(_allPaths, _closestPath)) _allPathsByOrder.push_back(_allPaths[i]);
    if (!_allPathsByOrder.empty()) _closestPath = _allPathsByOrder.back();
}

void MoveOnPath::OrderCheckpoints() {
    if (CheckPointsManager* manager = CheckpointManagerSC()) _allCheckpoints = manager->CheckpointToMove();
    std::vector<vz::Vec3> positions;
    std::vector<vz::ObjectRef> live;
    for (const vz::ObjectRef& c : _allCheckpoints)
        if (vz::SceneObject* o = c.Get()) {
            // The two lists grow together, and the indices from CheckpointOrder refer to them, not
            // to _allCheckpoints. If the first checkpoint there is gone, index 0 means the second.
            live.push_back(c);
            positions.push_back(o->Position());
        }
    std::vector<std::size_t> offPath;
    for (std::size_t i : PathOrdering::CheckpointOrder(_allPathsByOrder, positions, offPath)) {
        // Both ordered lists keep the same length and order, so one checkpoint index serves for
        // the object and its push-back position.
        _allCheckpointsByOrder.push_back(live[i]);
        _positionsToMoveIfIsHit.push_back(positions[i]);
    }
    for (std::size_t i : offPath) {
        const vz::Vec3 p = positions[i];
        vz::Log::Warning("Checkpoint {} at ({}, {}, {}) lies on no path point and is left out of the walk", live[i]->Name(), p.x, p.y,
                         p.z);
    }
}

void MoveOnPath::PlaceAtStart(const std::string& sceneName) {
    vz::SceneObject& self = Object();
    if (_allPathsByOrder.empty()) {
        // Nothing to walk: she stays where she is and every scheme sees the end of the path.
        vz::Log::Error("Scene {} has no path points: the heroine stays where she is and cannot move", sceneName);
        _indexInPathToMove = 0;
        _pathToMove = self.Position();
        return;
    }
    self.SetPosition(_allPathsByOrder[0]);
    if (_allPathsByOrder.size() == 1) {
        vz::Log::Error("Scene {} has a single path point: the heroine stands at its end", sceneName);
        // The index stays 1, equal to the path's length, which already counts as past the end.
        _pathToMove = _allPathsByOrder[0];
        return;
    }
    _pathToMove = _allPathsByOrder[1];
    const vz::Vec3 facing = vz::SafeNormalize(Flat(_allPathsByOrder[1] - _allPathsByOrder[0]));
    // Two points straight above each other give no facing, and she keeps her rotation.
    if (facing != vz::Vec3(0.f)) self.SetRotation(vz::LookRotation(facing));
}

Enumerations::MovementType MoveOnPath::StoredMovementType() const {
    // The adapter knows the scheme actually in use (a stored value it could not serve
    // falls back to another); without one the stored value stands.
    if (const MovementAdapter* adapter = GetComponent<MovementAdapter>(); adapter && adapter->HasAdapted()) return adapter->ActiveType();
    return static_cast<Enumerations::MovementType>(PlayerData::SelectedMovement());
}

// ---- events

void MoveOnPath::OnPlayerDie() {
    // Holds until the next scene load clears it.
    _playerCantMove = true;
    // Movement stops: she does not run on the spot behind the defeat screen.
    _isMoving = false;
}

void MoveOnPath::GamePauseChanged(Enumerations::GamePaused pauseValue) {
    // A finger still down when the pause ends keeps input off until it is lifted
    // (the re-enabling rule), whatever the scheme.
    _isEnabled = pauseValue == Enumerations::GamePaused::NO && !CustomInput::AnyFingerDown();
}

void MoveOnPath::OnPlayerTakeDamage(int) {
    _isHit = true;
    // Makes the scheme choose a target afresh, also when a second hit lands during a push-back.
    _setPositionWhenIHitOnce = false;
    _isMoving = false;
}

void MoveOnPath::CheckIfPlayerMovedFromStartPosition() {
    if (_movedFromStartPosition) return;
    PathManager* paths = PathManagerSC();
    if (!paths) return;
    if (glm::distance(Object().Position(), paths->StartPosition()) >= kMovedFromStartDistance) {
        // Ends the check for later frames, so walking back to the start and away again does not
        // raise the event twice.
        _movedFromStartPosition = true;
        InGameEvents::OnPlayerMovedFromStartPosition();
    }
}

// ---- shared steps

void MoveOnPath::ReenableInputWhenReleased() {
    // Both conditions matter: a finger lifted while the game is paused must not turn input on.
    if (!CustomInput::AnyFingerDown() && GameControl::IsRunning()) _isEnabled = true;
}

// Only the frame in which the touch begins counts, so a finger that slides onto the interface
// later does not block the scheme.
bool MoveOnPath::TouchBeganOverInterface() { return CustomInput::MouseButtonDown() && Utility::IsPointerOverUiObject(); }

vz::Vec3 MoveOnPath::DirectionToNextPath() {
    vz::Vec3 d = vz::SafeNormalize(_pathToMove - Object().Position());
    // Flattened after normalising, so on a slope the result is shorter than 1: an offset of (3, 4,
    // 0) gives (0.6, 0, 0).
    d.y = 0.f;
    _directionToNextPath = d;
    return d;
}

void MoveOnPath::TurnTowards(vz::Vec3 direction) {
    const vz::Vec3 flat = vz::SafeNormalize(Flat(direction));
    if (flat == vz::Vec3(0.f)) return;
    vz::SceneObject& self = Object();
    // The turn is spread over frames: at 360 degrees per second, a frame of 0.02 s turns her by at
    // most 7.2 degrees.
    self.SetRotation(vz::RotateTowards(self.Rotation(), vz::LookRotation(flat), _rotationSpeed * vz::Time::DeltaTime()));
}

void MoveOnPath::TurnTowardsNextPoint() {
    // At the end of the path there is no next point, and she keeps her facing.
    if (_indexInPathToMove < 0 || _indexInPathToMove >= static_cast<int>(_allPathsByOrder.size())) return;
    TurnTowards(_allPathsByOrder[static_cast<std::size_t>(_indexInPathToMove)] - Object().Position());
}

void MoveOnPath::StepTowardsPathToMove(vz::Vec3 direction, float distance) {
    // Written as a negation so that a NaN distance is turned away too, along with zero and
    // negative ones.
    if (!(distance > 0.f)) return;
    vz::SceneObject& self = Object();
    const float left = glm::distance(self.Position(), _pathToMove);
    // The cap keeps a long frame from carrying her past the point: with 0.05 left, a step of 0.2
    // becomes 0.05.
    self.SetPosition(self.Position() + direction * std::min(distance, left));
}

void MoveOnPath::AdvancePathIndex() {
    // Recorded before the increment, so the entry names the point just reached. Afterwards the
    // index may equal the path's length, and callers must test it before using it.
    if (vz::Transcript::Enabled()) vz::Transcript::Record("path", {{"object", Name()}, {"reached", _indexInPathToMove}});
    ++_indexInPathToMove;
}

void MoveOnPath::ChoosePushBackTarget(vz::Vec3 target) {
    const int j = PathOrdering::NearestPathPointWithin(_allPathsByOrder, target);
    if (j >= 0) {
        _positionToMoveIfHit = _allPathsByOrder[static_cast<std::size_t>(j)];
        // She will stand on point j, so the walk resumes with the one after: pushed back to point
        // 4, she heads for 5. Without a matching point the index stays as it was.
        _indexInPathToMove = j + 1;
    } else {
        vz::Log::Warning("The push-back place ({}, {}, {}) lies on no path point; the heroine goes back to it and walks on from there",
                         target.x, target.y, target.z);
        _positionToMoveIfHit = target;
    }
    if (vz::Transcript::Enabled()) vz::Transcript::Record("path", {{"object", Name()}, {"pushed_back_to", j}});
}

bool MoveOnPath::MoveBack() {
    vz::SceneObject& self = Object();
    // Zero, negative and NaN speeds would leave her hit for good, since the schemes accept no
    // walking until this method returns true.
    if (!(_moveBackSpeed > 0.f)) {
        vz::WarnOnce("The push-back speed {} never arrives; the heroine is put back at once", _moveBackSpeed);
        self.SetPosition(_positionToMoveIfHit);
        return true;
    }
    // At 5 units per second a frame of 0.02 s moves her 0.1. A frame without time moves her
    // nowhere, and the push-back goes on later.
    self.SetPosition(vz::MoveTowards(self.Position(), _positionToMoveIfHit, _moveBackSpeed * vz::Time::DeltaTime()));
    if (glm::distance(self.Position(), _positionToMoveIfHit) <= kMoveBackArrival) {
        // Removes the last small gap, so that she continues from the exact place.
        self.SetPosition(_positionToMoveIfHit);
        return true;
    }
    return false;
}
