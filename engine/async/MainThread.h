#pragma once
// The main thread's work queue. Anything that must touch the game — an SDK's answer, the
// end of a network probe, the background worker's "the ad network has started" — is
// posted here and runs on the main thread at the start of the next frame, in the order it
// was posted. Posting is safe from any thread; everything else in the game stays on the
// main thread.
#include <cstddef>
#include <functional>
#include <vector>

namespace vz {

class MainThread {
public:
    // Queues `work` for the next frame's pump. Work posted while the pump runs (by queued
    // work itself) waits for the frame after, so a job that posts itself cannot stall a
    // frame. False when no runtime is running to pump the queue: the work is dropped.
    static bool Post(std::function<void()> work);

    // Whether the calling thread is the one the running runtime was made on.
    static bool IsMainThread();
    static std::size_t PendingCount();

private:
    friend class TaskQueueSystem;
    // The task queue system opens the queue on the main thread when the runtime is made
    // and closes it (dropping what is left) when the runtime goes.
    static void Open();
    static void Close();
    static std::vector<std::function<void()>> TakeAll();
};

} // namespace vz
