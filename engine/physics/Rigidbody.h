#pragma once
// A body that moves by its own velocity at each fixed step (position += velocity × step),
// in world space, with gravity only when asked for. There is no collision response:
// bodies pass through colliders, and their triggers report contacts as any collider does.
// A body that is disabled, or whose object is inactive, stays where it is.
#include "engine/core/Schema.h"
#include "engine/scene/Behaviour.h"

namespace vz {

class PhysicsSystem;

class Rigidbody final : public Behaviour {
    VZ_TYPE(Rigidbody, Behaviour)
public:
    Vec3 Velocity() const { return _velocity; }
    void SetVelocity(Vec3 velocity) { _velocity = velocity; }
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool use) { _useGravity = use; }

    // One fixed step (called by the physics system).
    void Integrate(float step, Vec3 gravity);

    static void Describe(Schema<Rigidbody>& s) {
        s.Field("velocity", &Rigidbody::_velocity).Field("useGravity", &Rigidbody::_useGravity);
    }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    Vec3 _velocity{0.f};
    bool _useGravity = false;
    PhysicsSystem* _system = nullptr;
};

// The same in the UI plane: moves its object's x, y.
class Rigidbody2D final : public Behaviour {
    VZ_TYPE(Rigidbody2D, Behaviour)
public:
    Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 velocity) { _velocity = velocity; }
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool use) { _useGravity = use; }

    void Integrate(float step, Vec2 gravity);

    static void Describe(Schema<Rigidbody2D>& s) {
        s.Field("velocity", &Rigidbody2D::_velocity).Field("useGravity", &Rigidbody2D::_useGravity);
    }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    Vec2 _velocity{0.f};
    bool _useGravity = false;
    PhysicsSystem* _system = nullptr;
};

} // namespace vz
