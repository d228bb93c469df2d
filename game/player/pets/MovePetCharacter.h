#pragma once
// The pet's movement (abstract): its three speeds, handed over from `PetParameters` by the
// pet holder, and one step of movement a frame.
#include "engine/scene/Behaviour.h"

class MovePetCharacter : public vz::Behaviour {
    VZ_TYPE(MovePetCharacter, vz::Behaviour)
public:
    float MovementSpeed() const { return _movementSpeed; }
    void SetMovementSpeed(float v) { _movementSpeed = v; }
    float RotationSpeed() const { return _rotationSpeed; }
    void SetRotationSpeed(float v) { _rotationSpeed = v; }
    float MoveToClusterSpeed() const { return _moveToClusterSpeed; }
    void SetMoveToClusterSpeed(float v) { _moveToClusterSpeed = v; }

    virtual void Move() = 0;

protected:
    MovePetCharacter() = default;

private:
    float _movementSpeed = 0.f;
    float _rotationSpeed = 0.f;
    float _moveToClusterSpeed = 0.f;
};
