#include "game/player/MoveOnCheckpoint.h"

#include "engine/animation/RootMotion.h"
#include "engine/time/Time.h"
#include "game/core/InGameEvents.h"
#include "game/player/CustomInput.h"
#include "game/services/InternetChecker.h"
#include "platform/Log.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace {
// A leg ends when this much of it is walked (she then snaps onto the point).
constexpr float kLegDone = 0.95f;
// A checkpoint is reached when she stands this near it.
constexpr float kAtCheckpoint = 0.1f;
// Lifting the finger stops the run when she stands this near the point she came to.
constexpr float kStandingAtPoint = 0.05f;
} // namespace

void MoveOnCheckpoint::OnEnabled() {
    MoveOnPath::OnEnabled();
    _onAdFinished = InGameEvents::AdFinished.Connect<&MoveOnCheckpoint::OnAdFinished>(this);
    _onInternetConnectionChanged = InternetChecker::OnInternetConnectionChanged.Connect<&MoveOnCheckpoint::OnInternetConnectionChanged>(this);
}

void MoveOnCheckpoint::OnSceneWasLoaded(const vz::SceneInfo& scene, vz::SceneLoadMode mode) {
    MoveOnPath::OnSceneWasLoaded(scene, mode);
    StopAllSequences();
    _walk = {};
    _isEnabled = false;
    _walkSequenceRunning = false;
    _indexInCheckpoint = 0;
    if (_allCheckpointsByOrder.empty()) {
        vz::Log::Warning("Scene {} has no checkpoint for the checkpoint scheme; each tap walks on to the end of the path", scene.name);
        return;
    }
    InGameEvents::OnCheckpointStartAnimation(_allCheckpointsByOrder.front().Get());
}

void MoveOnCheckpoint::OnFrame() {
    CheckIfPlayerMovedFromStartPosition();
    if (TouchBeganOverInterface()) return;
    PushBack();
    if (_isHit) return;
    if (!_isEnabled) {
        ReenableInputWhenReleased();
        return;
    }
    if (ArrivedAtEnd()) {
        StopWalk();
        _isMoving = false;
        return;
    }
    if (!_playerCantMove) Move();
    if (CustomInput::MouseButtonUp() && !_walkSequenceRunning && _indexInPathToMove > 0 &&
        _indexInPathToMove <= static_cast<int>(_allPathsByOrder.size()) &&
        glm::distance(Object().Position(), _allPathsByOrder[static_cast<std::size_t>(_indexInPathToMove - 1)]) <= kStandingAtPoint)
        _isMoving = false;
}

void MoveOnCheckpoint::Move() {
    if (CustomInput::MouseButtonDown() && !_walkSequenceRunning) StartLeg();
    if (_rotatePlayer) TurnTowardsNextPoint();
}

void MoveOnCheckpoint::StartLeg() {
    StopWalk();
    _walk = Start(Walk());
}

void MoveOnCheckpoint::StopWalk() {
    if (_walk) Stop(_walk);
    _walk = {};
}

bool MoveOnCheckpoint::AdvancePath() {
    AdvancePathIndex();
    if (ArrivedAtEnd()) return true;
    _pathToMove = _allPathsByOrder[static_cast<std::size_t>(_indexInPathToMove)];
    return false;
}

vz::Sequence MoveOnCheckpoint::Walk() {
    vz::SceneObject& self = Object();
    for (;;) {
        if (_indexInPathToMove < 0 || _indexInPathToMove >= static_cast<int>(_allPathsByOrder.size())) {
            _walkSequenceRunning = false;
            co_return;
        }
        _rotatePlayer = false;
        _walkSequenceRunning = true;
        _isMoving = true;
        _pathToMove = _allPathsByOrder[static_cast<std::size_t>(_indexInPathToMove)];
        const vz::Vec3 start = self.Position();
        // Progress grows by the run animation's speed whatever the leg's length, so every
        // leg takes the same time.
        float progress = 0.f;
        while (!(progress > kLegDone)) {
            progress += _movementOffset * vz::Time::DeltaTime();
            TurnTowards(DirectionToNextPath());
            self.SetPosition(start + (_pathToMove - start) * vz::Clamp01(progress));
            co_await vz::NextFrame();
        }
        self.SetPosition(_pathToMove);

        const int count = static_cast<int>(_positionsToMoveIfIsHit.size());
        bool atCheckpoint = false;
        for (const vz::Vec3& p : _positionsToMoveIfIsHit)
            if (glm::distance(p, self.Position()) <= kAtCheckpoint) {
                atCheckpoint = true;
                break;
            }
        if (atCheckpoint) {
            // A path that comes back near a checkpoint must not count past the last one.
            _indexInCheckpoint = std::min(_indexInCheckpoint + 1, count);
            _indexForPositionIfHit = std::min(_indexForPositionIfHit + 1, count - 1);
            if (_indexInCheckpoint < count)
                InGameEvents::OnCheckpointStartAnimation(_allCheckpointsByOrder[static_cast<std::size_t>(_indexInCheckpoint)].Get());
            AdvancePath();
            _walkSequenceRunning = false;
            _isMoving = false;
            _rotatePlayer = true;
            co_return;
        }
        if (AdvancePath()) {
            // The next frame's end-of-path step stops the run.
            _walkSequenceRunning = false;
            co_return;
        }
    }
}

void MoveOnCheckpoint::PushBack() {
    if (!_isHit) return;
    if (_indexForPositionIfHit < 0 || _positionsToMoveIfIsHit.empty()) {
        _isHit = false;
        return;
    }
    if (!_setPositionWhenIHitOnce) {
        StopWalk();
        const int last = static_cast<int>(_positionsToMoveIfIsHit.size()) - 1;
        ChoosePushBackTarget(_positionsToMoveIfIsHit[static_cast<std::size_t>(std::clamp(_indexInCheckpoint - 1, 0, last))]);
        _walkSequenceRunning = false;
        _setPositionWhenIHitOnce = true;
    }
    if (MoveBack()) _isHit = false;
}

void MoveOnCheckpoint::OnAfterAnimation(const vz::RootMotion& motion) {
    if (!_isMoving) return;
    if (!(motion.deltaTime > 0.f)) return;   // a frame without time keeps the last speed
    const float speed = glm::length(motion.deltaPosition) / motion.deltaTime;
    if (std::isfinite(speed)) _movementOffset = speed;
}

void MoveOnCheckpoint::GamePauseChanged(Enumerations::GamePaused pauseValue) {
    MoveOnPath::GamePauseChanged(pauseValue);
    if (pauseValue == Enumerations::GamePaused::YES) {
        StopWalk();   // frozen where she is; the walk counts as running, to be resumed
        return;
    }
    // A pause that ends without an advertisement or the connection coming back (a
    // tutorial text, the room camera's opening close-up) must not strand her mid-leg.
    if (_walkSequenceRunning && _isMoving && !_playerCantMove) StartLeg();
}

void MoveOnCheckpoint::OnAdFinished() {
    if (_walkSequenceRunning && _isMoving && !_playerCantMove) StartLeg();
}

void MoveOnCheckpoint::OnInternetConnectionChanged(InternetStatus status) {
    if (status == InternetStatus::HAS_CONNECTION) OnAdFinished();
    else if (status == InternetStatus::NO_CONNECTION) StopWalk();
}

void MoveOnCheckpoint::OnPlayerDie() {
    MoveOnPath::OnPlayerDie();
    StopWalk();
    _walkSequenceRunning = false;
}
