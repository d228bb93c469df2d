#include "game/player/MoveOnGrid.h"

#include "engine/animation/RootMotion.h"
#include "engine/time/Time.h"
#include "game/player/CustomInput.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace {
// Arrival at a path point, and at a checkpoint position passed on the way.
constexpr float kArrival = 0.1f;
} // namespace

void MoveOnGrid::OnFrame() {
    CheckIfPlayerMovedFromStartPosition();
    if (TouchBeganOverInterface()) return;
    PushBack();
    if (_isHit) return;
    if (_isEnabled) {
        if (ArrivedAtEnd()) _isMoving = false;
        else if (!_playerCantMove) Move();
    } else {
        ReenableInputWhenReleased();
    }
}

void MoveOnGrid::Move() {
    const int pathLength = static_cast<int>(_allPathsByOrder.size());
    if (CustomInput::MouseButtonDown()) {
        _rotatePlayer = false;
        _isMoving = true;
    } else if (!_isMoving) {
        if (_rotatePlayer) TurnTowardsNextPoint();
        return;
    }
    if (_indexInPathToMove < 0 || _indexInPathToMove >= pathLength) return;
    _pathToMove = _allPathsByOrder[static_cast<std::size_t>(_indexInPathToMove)];
    const vz::Vec3 direction = DirectionToNextPath();
    TurnTowards(direction);
    StepTowardsPathToMove(direction, _movementOffset * vz::Time::DeltaTime());

    vz::SceneObject& self = Object();
    if (glm::distance(self.Position(), _pathToMove) < kArrival) {
        AdvancePathIndex();
        const int lastPosition = static_cast<int>(_positionsToMoveIfIsHit.size()) - 1;
        for (const vz::Vec3& p : _positionsToMoveIfIsHit)
            if (glm::distance(p, self.Position()) < kArrival)
                // A path that comes back past a checkpoint must not count beyond the last one.
                _indexForPositionIfHit = std::min(_indexForPositionIfHit + 1, lastPosition);
        if (!CustomInput::MouseDown()) {
            _rotatePlayer = true;
            self.SetPosition(_pathToMove);
            _isMoving = false;
        }
    }
    if (_rotatePlayer) TurnTowardsNextPoint();
}

void MoveOnGrid::PushBack() {
    if (!_isHit) return;
    if (_indexForPositionIfHit < 0 || _positionsToMoveIfIsHit.empty()) {
        // No checkpoint passed yet: nowhere to go back to.
        _isHit = false;
        return;
    }
    if (!_setPositionWhenIHitOnce) {
        const int last = static_cast<int>(_positionsToMoveIfIsHit.size()) - 1;
        ChoosePushBackTarget(_positionsToMoveIfIsHit[static_cast<std::size_t>(std::min(_indexForPositionIfHit, last))]);
        _setPositionWhenIHitOnce = true;
    }
    if (MoveBack()) _isHit = false;
}

void MoveOnGrid::OnAfterAnimation(const vz::RootMotion& motion) {
    if (!_isMoving) return;
    // A frame without time (a pause) tells nothing about the speed: keep the last one.
    if (!(motion.deltaTime > 0.f)) return;
    const float speed = glm::length(motion.deltaPosition) / motion.deltaTime;
    if (std::isfinite(speed)) _movementOffset = speed;
}
