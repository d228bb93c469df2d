/*
 * Adds the camera component to the type registry, so it can be found there.
 */
#include "engine/camera/CameraTypes.h"

#include "engine/camera/Camera.h"
#include "engine/core/Register.h"

namespace vz {

void RegisterCameraTypes() { TypeRegistry::Instance().Add<Camera>(); }

} // namespace vz
