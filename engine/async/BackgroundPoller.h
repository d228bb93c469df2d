#pragma once
// The game's one background worker: it waits for something another thread sets (the ad
// network reporting that it has started) by checking at once and then every N ms, and
// continues on the main thread when the check passes.
//
//     _waitForSdk = BackgroundPoller::Start(500, [this] { return _maxSDKInitialized.load(); },
//                                           [self = Ref<...>(this)] { if (self) self->LoadAds(); });
//
// The check runs on the worker thread: it may only read atomics (or other thread-safe
// state), never scene objects or behaviours. A worker ends when its check passes, when it
// is stopped, or when the runtime shuts down; its thread is always joined then, so no
// worker outlives the runtime that started it.
#include "engine/async/Task.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace vz {

class BackgroundPoller {
public:
    struct Handle {
        std::uint64_t id = 0;
        Task<void> done;   // completed once the check passed; canceled when stopped
        explicit operator bool() const { return id != 0; }
    };

    // Main thread only. When `check` answers true, `onDone` (if any) is posted to the main
    // thread, then `done` completes; both run at the next frame's pump. An interval below
    // 1 ms counts as 1 ms. Without a running runtime nothing starts (logged) and `done` is
    // canceled.
    static Handle Start(int intervalMs, std::function<bool()> check, std::function<void()> onDone = {});
    // Ends the worker (joining it) without running `onDone`; `done` is canceled.
    static void Stop(const Handle& handle);
    static bool IsRunning(const Handle& handle);
};

// The workers of one runtime, owned by its task queue system.
class PollerSet {
public:
    PollerSet();
    ~PollerSet();
    PollerSet(const PollerSet&) = delete;
    PollerSet& operator=(const PollerSet&) = delete;

    BackgroundPoller::Handle Start(int intervalMs, std::function<bool()> check, std::function<void()> onDone);
    void Stop(std::uint64_t id);
    bool IsRunning(std::uint64_t id) const;
    // Joins the workers whose check has passed (they have ended or are about to).
    void JoinFinished();
    void StopAll();
    int Count() const { return static_cast<int>(_workers.size()); }

private:
    struct Worker;
    static void Run(Worker& w, int intervalMs, std::function<bool()> check, std::function<void()> onDone);
    std::vector<std::unique_ptr<Worker>> _workers;
    std::uint64_t _nextId = 1;
};

} // namespace vz
