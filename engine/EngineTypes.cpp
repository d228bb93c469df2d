#include "engine/EngineTypes.h"

#include "engine/core/Register.h"
#include "engine/physics/RegisterPhysics.h"

namespace vz {

void RegisterEngineTypes() {
    // The runtime's components (colliders, animators, canvases …) register here as they land.
    (void)TypeRegistry::Instance();
    RegisterPhysicsTypes();
}

} // namespace vz
