/*
 * Ties the main-thread queue to the life of a runtime: the constructor opens it, OnFrameBegin
 * pumps it and the destructor closes it. Delays are promises kept with a due time on the runtime's
 * real clock. Ending a promise posts its continuations, and the jobs are taken after the delays
 * are completed, so a continuation runs in the same pump that found its delay due.
 */
#include "engine/async/TaskQueueSystem.h"

#include "engine/scene/Runtime.h"
#include "platform/Log.h"

#include <algorithm>
#include <cmath>

namespace vz {

TaskQueueSystem::TaskQueueSystem(Runtime& runtime) : _runtime(runtime) { MainThread::Open(); }

TaskQueueSystem::~TaskQueueSystem() {
    // Closed first, so continuations of the tasks canceled below are dropped instead of queued.
    MainThread::Close();
    _pollers.StopAll();
    std::vector<Timer> timers;
    timers.swap(_timers);
    for (auto& t : timers) t.promise.SetCanceled();
}

void TaskQueueSystem::OnFrameBegin() {
    _pollers.JoinFinished();

    const double now = _runtime.GetTime().realTime;
    // A delay often comes from a designer's float (0.3 is a hair above 0.3 s): within a
    // microsecond of its end it is due.
    auto isDue = [now](const Timer& t) { return now + 1e-6 >= t.due; };
    if (std::any_of(_timers.begin(), _timers.end(), isDue)) {
        std::vector<Timer> due, waiting;
        for (auto& t : _timers) (isDue(t) ? due : waiting).push_back(std::move(t));
        _timers.swap(waiting);
        for (auto& t : due) t.promise.SetResult();
    }

    for (auto& job : MainThread::TakeAll()) {
        try {
            job();
        } catch (const std::exception& e) {
            Log::Error("Work posted to the main thread failed: {}", e.what());
        } catch (...) {
            Log::Error("Work posted to the main thread failed: unknown error");
        }
    }
}

Task<void> TaskQueueSystem::Delay(double realSeconds) {
    // A due time of NaN or plus infinity would never test as due, leaving the task pending until
    // the system is destroyed.
    if (!std::isfinite(realSeconds) || realSeconds < 0.0) {
        Log::Warning("A delay of {} s is not allowed; using 0 s", realSeconds);
        realSeconds = 0.0;
    }
    Promise<void> p;
    _timers.push_back({_runtime.GetTime().realTime + realSeconds, p});
    return p.GetTask();
}

} // namespace vz
