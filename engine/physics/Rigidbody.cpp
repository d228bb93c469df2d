/*
 * Moves bodies and ties them to the physics system of their runtime. Creation joins the system and
 * keeps its pointer, destruction leaves through that same pointer, and in between the system calls
 * Integrate.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/PhysicsSystem.h"

namespace vz {

namespace {

// Joining and leaving are the same for both kinds of body.
template <class B> PhysicsSystem* Join(B& body) {
    PhysicsSystem* system = PhysicsSystem::Of(body.GetRuntime());
    // A runtime may have no physics; the body then keeps null and OnDestroyed has nothing to
    // leave.
    if (system) system->Add(body);
    return system;
}

} // namespace

void Rigidbody::Integrate(float step, Vec3 gravity) {
    if (!IsActiveAndEnabled()) return;
    // Velocity changes before position: from rest with gravity -10 and step 0.1, velocity becomes
    // -1 and this same step already moves the body by -0.1.
    if (_useGravity) _velocity += gravity * step;
    if (_velocity != Vec3(0.f)) Object().SetPosition(Object().Position() + _velocity * step);
}

void Rigidbody::OnCreated() { _system = Join(*this); }

void Rigidbody::OnDestroyed() {
    if (_system) _system->Remove(*this);
    _system = nullptr;
}

void Rigidbody2D::Integrate(float step, Vec2 gravity) {
    if (!IsActiveAndEnabled()) return;
    if (_useGravity) _velocity += gravity * step;
    if (_velocity != Vec2(0.f)) Object().SetPosition(Object().Position() + Vec3(_velocity * step, 0.f));
}

void Rigidbody2D::OnCreated() { _system = Join(*this); }

void Rigidbody2D::OnDestroyed() {
    if (_system) _system->Remove(*this);
    _system = nullptr;
}

} // namespace vz
