#pragma once
namespace vz {
// Registers particle effects, trails and lines (once per process).
void RegisterEffectsTypes();
}
