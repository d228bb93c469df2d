#pragma once
// The main-thread pump, first thing of every frame (after the input snapshot): it joins
// background workers that have finished, completes real-time delays that are due, then
// runs the work posted to the main thread since the last pump, in order.
#include "engine/async/BackgroundPoller.h"
#include "engine/async/Task.h"
#include "engine/scene/RuntimeSystem.h"

#include <vector>

namespace vz {

class Runtime;

class TaskQueueSystem final : public RuntimeSystem {
public:
    explicit TaskQueueSystem(Runtime& runtime);
    // Closes the queue (pending work is dropped), stops and joins every worker and cancels
    // the delays still waiting.
    ~TaskQueueSystem() override;

    const char* SystemName() const override { return "tasks"; }
    void OnFrameBegin() override;

    Task<void> Delay(double realSeconds);
    std::size_t WaitingDelays() const { return _timers.size(); }
    PollerSet& Pollers() { return _pollers; }

private:
    struct Timer {
        double due;
        Promise<void> promise;
    };
    Runtime& _runtime;
    std::vector<Timer> _timers;   // in the order they were made
    PollerSet _pollers;
};

} // namespace vz
