#pragma once
// Spins its own object about the vertical axis, in game time.
#include "engine/scene/Behaviour.h"

class RotateCoin final : public vz::Behaviour {
    VZ_TYPE(RotateCoin, vz::Behaviour)
public:
    static void Describe(vz::Schema<RotateCoin>& s) { s.Field("_rotateSpeed", &RotateCoin::_rotateSpeed); }

protected:
    void OnFrame() override;

private:
    float _rotateSpeed = 90.f;
};
