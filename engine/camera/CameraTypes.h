#pragma once
namespace vz {
// Registers the camera component (once per process; called from RegisterEngineTypes).
void RegisterCameraTypes();
}
