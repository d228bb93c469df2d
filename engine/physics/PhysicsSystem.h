#pragma once
// The physics of one runtime (rank 300 in the frame): at each fixed step it moves the
// rigid bodies by their velocities, then poses the colliders and reports their contacts
// (3D and 2D apart). Contacts therefore reach behaviours inside the fixed steps, before
// the frame's every-frame hooks. Layers and the collision matrix come from the content's
// PhysicsSettings asset when the runtime starts.
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactWorld.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/scene/RuntimeSystem.h"

#include <vector>

namespace vz {

class Runtime;
class Rigidbody;
class Rigidbody2D;

class PhysicsSystem final : public RuntimeSystem {
public:
    explicit PhysicsSystem(Runtime& runtime);
    ~PhysicsSystem() override;

    static PhysicsSystem* Of(Runtime& runtime);
    // The current runtime's physics, or null (no runtime, or one made without physics).
    static PhysicsSystem* Current();
    // Declares the system to every runtime (from RegisterPhysicsTypes).
    static void Declare();

    const char* SystemName() const override { return "physics"; }
    void OnFixedStep(double step) override;

    PhysicsLayers& Layers() { return _layers; }
    const PhysicsLayers& Layers() const { return _layers; }
    Vec3 Gravity() const { return _gravity; }
    void SetGravity(Vec3 gravity) { _gravity = gravity; }
    Vec2 Gravity2D() const { return _gravity2D; }
    void SetGravity2D(Vec2 gravity) { _gravity2D = gravity; }

    ContactWorld<Collider>& World3D() { return _world3D; }
    const ContactWorld<Collider>& World3D() const { return _world3D; }
    ContactWorld<Collider2D>& World2D() { return _world2D; }
    const ContactWorld<Collider2D>& World2D() const { return _world2D; }

    // Bodies join when created and leave when destroyed; they move in creation order.
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Add(Rigidbody2D& body);
    void Remove(Rigidbody2D& body);

private:
    PhysicsLayers _layers;
    Vec3 _gravity{0.f, -9.81f, 0.f};
    Vec2 _gravity2D{0.f, -9.81f};
    ContactWorld<Collider> _world3D;
    ContactWorld<Collider2D> _world2D;
    std::vector<Rigidbody*> _bodies;
    std::vector<Rigidbody2D*> _bodies2D;
};

} // namespace vz
