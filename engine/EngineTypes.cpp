#include "engine/EngineTypes.h"

#include "engine/camera/CameraTypes.h"
#include "engine/core/Register.h"
#include "engine/ui/UiTypes.h"

namespace vz {

void RegisterEngineTypes() {
    // The runtime's components (colliders, animators, canvases …) register here as they land.
    (void)TypeRegistry::Instance();
    RegisterCameraTypes();
    RegisterUiTypes();
}

} // namespace vz
