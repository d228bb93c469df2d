/*
 * Moves a creature between two fixed ends, worked out once from its place and heading at the
 * start. Each frame steps it towards `_movingPosition`, swaps that target when it is near enough,
 * and then refreshes the approach display.
 */
#include "game/traps/TrapFlying.h"

#include "engine/audio/Audio.h"
#include "engine/time/Time.h"

#include <glm/geometric.hpp>

#include <algorithm>

void TrapFlying::OnBeforeFirstFrame() {
    // The turn must come first, because the far end is measured along the creature's forward
    // direction.
    StartRotateDirection(_startDirection);
    vz::SceneObject& o = Object();
    _startPosition = o.Position();
    _endPosition = _startPosition + o.Forward() * _distanceToMove;
    _movingPosition = _endPosition;
    MarkWay({_startPosition, _endPosition}, false);
    vz::Audio::Play("Bat");
    ShowApproach();
}

void TrapFlying::OnFrame() {
    Move();
    ShowApproach();
}

void TrapFlying::StartRotateDirection(StartDirection startDirection) {
    float yaw = 0.f;
    switch (startDirection) {
        case StartDirection::UP: yaw = 0.f; break;
        case StartDirection::DOWN: yaw = 180.f; break;
        case StartDirection::RIGHT: yaw = 90.f; break;
        case StartDirection::LEFT: yaw = 270.f; break;
    }
    Object().SetLocalEulerAngles({0.f, yaw, 0.f});
}

void TrapFlying::Move() {
    vz::SceneObject& o = Object();
    CreatureWay::StepTowards(o, _movingPosition, MoveSpeed * vz::Time::DeltaTime());
    if (glm::distance(o.Position(), _movingPosition) <= kTurnDistance) FlipMovingPosition(_movingPosition);
}

void TrapFlying::FlipMovingPosition(vz::Vec3 pos) {
    // Exact comparison works here because Move passes `_movingPosition`, which is itself a copy of
    // one of the two ends.
    _movingPosition = pos == _startPosition ? _endPosition : _startPosition;
    CreatureWay::Face(Object(), _movingPosition);
}
