/*
 * Holds the clock and the scheduler in one slot guarded by a mutex. Now and After copy the
 * function they need under the lock and call the copy once it is released, so a concurrent Install
 * cannot destroy a function that is running.
 */
#include "platform/sdk/SdkTimer.h"

#include <mutex>

namespace vz::sdk {
namespace {

struct Slot {
    std::mutex mutex;
    SdkTimer::Clock clock;
    SdkTimer::Scheduler scheduler;
};

Slot& TheSlot() {
    static Slot slot;
    return slot;
}

} // namespace

void SdkTimer::Install(Clock clock, Scheduler scheduler) {
    Slot& s = TheSlot();
    std::lock_guard lock(s.mutex);
    s.clock = std::move(clock);
    s.scheduler = std::move(scheduler);
}

bool SdkTimer::Installed() {
    Slot& s = TheSlot();
    std::lock_guard lock(s.mutex);
    // Half an installation does not count: both functions must be set.
    return s.clock && s.scheduler;
}

double SdkTimer::Now() {
    Clock clock;
    {
        Slot& s = TheSlot();
        std::lock_guard lock(s.mutex);
        clock = s.clock;
    }
    return clock ? clock() : 0.0;
}

bool SdkTimer::After(double seconds, Work work) {
    if (!work) return false;
    Scheduler scheduler;
    {
        Slot& s = TheSlot();
        std::lock_guard lock(s.mutex);
        scheduler = s.scheduler;
    }
    // Called outside the lock: the scheduler may take its own locks.
    return scheduler ? scheduler(seconds, std::move(work)) : false;
}

} // namespace vz::sdk
