#pragma once
namespace vz {
// Declares the main-thread task queue (once per process).
void RegisterAsyncTypes();
}
