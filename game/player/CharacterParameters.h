#pragma once
// A character's tuning and lives. The run animation plays at `_movementSpeed`, and since
// walking follows that animation's own motion, it is also the walking speed (1 is normal).
#include "engine/scene/Behaviour.h"

class DamageControl;

class CharacterParameters : public vz::Behaviour {
    VZ_TYPE(CharacterParameters, vz::Behaviour)
public:
    static void Describe(vz::Schema<CharacterParameters>& s) {
        s.Field("_movementSpeed", &CharacterParameters::_movementSpeed)
            .Field("_rotationSpeed", &CharacterParameters::_rotationSpeed)
            .Field("_movebackSpeed", &CharacterParameters::_movebackSpeed)
            .Field("_maxHp", &CharacterParameters::_maxHp);
    }

    float MovementSpeed() const { return _movementSpeed; }
    void SetMovementSpeed(float v) { _movementSpeed = v; }
    float RotationSpeed() const { return _rotationSpeed; }
    void SetRotationSpeed(float v) { _rotationSpeed = v; }
    float MovebackSpeed() const { return _movebackSpeed; }
    void SetMovebackSpeed(float v) { _movebackSpeed = v; }
    int MaxHP() const { return _maxHp; }
    int CurrentHp() const { return _currentHp; }
    void SetCurrentHp(int v) { _currentHp = v; }
    // The damage queue on the same object (found before the first frame, or on first use).
    DamageControl* GetDamageControl();

protected:
    CharacterParameters() = default;
    void OnBeforeFirstFrame() override;

private:
    float _movementSpeed = 1.f;
    float _rotationSpeed = 360.f;
    float _movebackSpeed = 5.f;
    int _maxHp = 3;
    int _currentHp = 3;
    vz::Ref<DamageControl> _damageControl;
};

class PlayerParameters final : public CharacterParameters {
    VZ_TYPE(PlayerParameters, CharacterParameters)
};
