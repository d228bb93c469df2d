/*
 * Hands the delay to the current runtime's task queue system, which keeps the timer; without one,
 * callers still get a task, already canceled.
 */
#include "engine/async/Delay.h"

#include "engine/async/TaskQueueSystem.h"
#include "engine/scene/Runtime.h"
#include "platform/Log.h"

namespace vz {

Task<void> Delay(double realSeconds) {
    Runtime* rt = Runtime::CurrentOrNull();
    TaskQueueSystem* q = rt ? rt->GetSystem<TaskQueueSystem>() : nullptr;
    if (!q) {
        Log::Error("A delay cannot start without a running game");
        return Task<void>::FromCanceled();
    }
    return q->Delay(realSeconds);
}

} // namespace vz
