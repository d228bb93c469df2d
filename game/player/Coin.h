#pragma once
// A room coin: spins its visible child and is picked up by the heroine (10 coins). It pays
// on the first entry only: it is destroyed at the end of the frame, and two colliders, or
// two entries in one step, would otherwise pay twice.
#include "engine/scene/Behaviour.h"

class Coin final : public vz::Behaviour {
    VZ_TYPE(Coin, vz::Behaviour)
public:
    static void Describe(vz::Schema<Coin>& s) {
        s.Field("_childToRotate", &Coin::_childToRotate).Field("_rotationSpeed", &Coin::_rotationSpeed);
    }
    bool Taken() const { return _taken; }

protected:
    void OnFrame() override;
    void OnTriggerEnter(vz::Collider& other) override;

private:
    vz::ObjectRef _childToRotate;
    float _rotationSpeed = 180.f;
    bool _taken = false;
};
