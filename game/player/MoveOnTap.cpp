/*
 * Walks the heroine only while a finger is down, using the path state and steps of MoveOnPath.
 * Each animation update stores the motion that the next Move turns into a step.
 */
#include "game/player/MoveOnTap.h"

#include "engine/animation/RootMotion.h"
#include "game/core/Utility.h"
#include "game/player/CustomInput.h"

#include <glm/geometric.hpp>

namespace {
// She passes a point when this near it (points lie further apart than this).
constexpr float kPassing = 0.2f;
} // namespace

void MoveOnTap::OnFrame() {
    if (Utility::IsPointerOverUiObject()) return;
    if (!_isEnabled) ReenableInputWhenReleased();
    else if (ArrivedAtEnd()) _isMoving = false;
    else if (!_playerCantMove) Move();
}

void MoveOnTap::Move() {
    if (!CustomInput::MouseDown()) {
        _isMoving = false;
        return;
    }
    _isMoving = true;
    const vz::Vec3 direction = DirectionToNextPath();
    TurnTowards(direction);
    // The offset is already one frame's displacement, so it is not multiplied by the frame time.
    StepTowardsPathToMove(direction, glm::length(_movementOffset));
    if (glm::distance(Object().Position(), _pathToMove) < kPassing) {
        AdvancePathIndex();
        // Past the last point the old target stays, and the next frame's ArrivedAtEnd check stops
        // her.
        if (_indexInPathToMove < static_cast<int>(_allPathsByOrder.size()))
            _pathToMove = _allPathsByOrder[static_cast<std::size_t>(_indexInPathToMove)];
    }
}

void MoveOnTap::OnAfterAnimation(const vz::RootMotion& motion) {
    if (_isMoving) _movementOffset = motion.deltaPosition;
}
