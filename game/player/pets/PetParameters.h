#pragma once
// The pet's speeds (designer data on the pet holder); the holder hands them to the pet's
// movement every frame they differ.
#include "engine/core/Schema.h"
#include "engine/scene/Behaviour.h"

class PetParameters final : public vz::Behaviour {
    VZ_TYPE(PetParameters, vz::Behaviour)
public:
    static void Describe(vz::Schema<PetParameters>& s) {
        s.Field("_movementSpeed", &PetParameters::_movementSpeed)
            .Field("_rotationSpeed", &PetParameters::_rotationSpeed)
            .Field("_moveToClusterSpeed", &PetParameters::_moveToClusterSpeed);
    }
    float MovementSpeed() const { return _movementSpeed; }
    void SetMovementSpeed(float v) { _movementSpeed = v; }
    float RotationSpeed() const { return _rotationSpeed; }
    void SetRotationSpeed(float v) { _rotationSpeed = v; }
    float MoveToClusterSpeed() const { return _moveToClusterSpeed; }
    void SetMoveToClusterSpeed(float v) { _moveToClusterSpeed = v; }

private:
    float _movementSpeed = 3.f;
    float _rotationSpeed = 6.f;
    float _moveToClusterSpeed = 0.15f;
};
