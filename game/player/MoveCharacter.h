#pragma once
// The base of the heroine's movement components. Which one is active is chosen by the
// movement adapter from the stored movement scheme.
#include "engine/scene/Behaviour.h"

class MoveCharacter : public vz::Behaviour {
    VZ_TYPE(MoveCharacter, vz::Behaviour)
public:
    // Input is accepted.
    bool IsEnabled() const { return _isEnabled; }
    void SetIsEnabled(bool v) { _isEnabled = v; }
    // She is walking (drives the run animation).
    bool IsMoving() const { return _isMoving; }
    void SetIsMoving(bool v) { _isMoving = v; }
    // Degrees per second; copied from the character parameters every frame.
    float RotationSpeed() const { return _rotationSpeed; }
    void SetRotationSpeed(float v) { _rotationSpeed = v; }
    // Not used for walking: walking follows the run animation's own motion.
    float MovementSpeed() const { return _movementSpeed; }
    void SetMovementSpeed(float v) { _movementSpeed = v; }
    // Units per second of the push-back after a hit; copied from the character parameters.
    float MoveBackSpeed() const { return _moveBackSpeed; }
    void SetMoveBackSpeed(float v) { _moveBackSpeed = v; }

    virtual void Move() = 0;

protected:
    MoveCharacter() = default;

    bool _isEnabled = true;
    bool _isMoving = false;
    float _rotationSpeed = 360.f;
    float _movementSpeed = 1.f;
    float _moveBackSpeed = 5.f;
};
