#pragma once
namespace vz {
// Registers the physics components and settings asset and declares the physics system.
void RegisterPhysicsTypes();
}
