#pragma once
namespace vz {
// Registers the UI components, the sprite catalogue and the UI system (once per process;
// called from RegisterEngineTypes).
void RegisterUiTypes();
}
