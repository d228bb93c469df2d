/*
 * Declares a factory that builds a TaskQueueSystem for the runtime handed to it.
 */
#include "engine/async/AsyncTypes.h"

#include "engine/async/TaskQueueSystem.h"
#include "engine/scene/SystemCatalog.h"

namespace vz {

void RegisterAsyncTypes() {
    SystemCatalog::Declare("tasks", 100, [](Runtime& rt) { return std::make_unique<TaskQueueSystem>(rt); });
}

} // namespace vz
