/*
 * Adds the physics types to the shared type registry, then has PhysicsSystem declare itself. No
 * physics system is made here: declaring only hands over a factory, which builds one for the
 * runtime it is given.
 */
#include "engine/physics/RegisterPhysics.h"

#include "engine/core/Register.h"
#include "engine/physics/BoxVolume.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"

namespace vz {

void RegisterPhysicsTypes() {
    auto& r = TypeRegistry::Instance();
    r.Add<Collider>();
    r.Add<SphereCollider>();
    r.Add<BoxCollider>();
    r.Add<CapsuleCollider>();
    r.Add<Collider2D>();
    r.Add<CircleCollider2D>();
    r.Add<BoxCollider2D>();
    r.Add<Rigidbody>();
    r.Add<Rigidbody2D>();
    r.Add<BoxVolume>();
    r.Add<PhysicsSettings>();
    PhysicsSystem::Declare();
}

} // namespace vz
