#pragma once
namespace vz {
// Registers the runtime's own behaviour types and catalogue kinds (once per process).
void RegisterEngineTypes();
}
