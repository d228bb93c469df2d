#pragma once
namespace vz {
// Registers the graphics settings system, renderers and post-processing objects (once per process).
void RegisterGraphicsTypes();
}
