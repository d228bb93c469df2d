/*
 * Repeats a check at an interval until it answers true, then hands over to the main thread. Start
 * creates a Worker on the heap and launches Run on its thread; a passing check posts onDone, ends
 * the task and raises the finished flag, and a later JoinFinished joins and drops the worker. Stop
 * and StopAll end workers early through Halt and cancel their tasks. The worker list belongs to
 * the main thread; the worker's side shares only the mutex-guarded stop flag, the atomic flag and
 * the promise. The facade at the end forwards to the current runtime's set.
 */
#include "engine/async/BackgroundPoller.h"

#include "engine/async/TaskQueueSystem.h"
#include "engine/scene/Runtime.h"
#include "platform/Log.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace vz {

// A build without threads (the page in a browser, VZ_NO_THREADS) has no worker thread: each
// check runs on the main thread instead, from the task queue's pump at the first frame after
// each interval, and passes on as a worker's would (onDone at the next pump, then done).
#ifdef VZ_NO_THREADS
constexpr bool kWorkerThreads = false;
#else
constexpr bool kWorkerThreads = true;
#endif

struct PollerSet::Worker {
    std::uint64_t id = 0;
    std::mutex mutex;
    std::condition_variable wake;
    bool stop = false;                    // guarded by mutex
    std::atomic<bool> finished{false};    // the thread function has returned or is returning
    Promise<void> done;
    std::thread thread;
    // Without threads: the check, and when it is next due.
    std::function<bool()> check;
    std::function<void()> onDone;
    std::chrono::milliseconds interval{1};
    std::chrono::steady_clock::time_point due{};

    // The lock is released before the join because Run takes the same mutex to read the stop flag;
    // holding it here would deadlock. Without a worker thread there is nothing to join and the
    // call only sets the flag. A check already in progress is waited for.
    void Halt() {
        {
            std::lock_guard lock(mutex);
            stop = true;
        }
        wake.notify_all();
        if (thread.joinable()) thread.join();
    }
};

PollerSet::PollerSet() = default;
PollerSet::~PollerSet() { StopAll(); }

void PollerSet::Run(Worker& w, int intervalMs, std::function<bool()> check, std::function<void()> onDone) {
    const auto interval = std::chrono::milliseconds(intervalMs);
    for (;;) {
        {
            std::lock_guard lock(w.mutex);
            if (w.stop) break;
        }
        bool passed = false;
        // An exception leaving a thread function would terminate the program. Here it counts as a
        // check that did not pass, so the poller tries again after the interval.
        try {
            passed = check();
        } catch (const std::exception& e) {
            Log::Error("The background check failed: {}", e.what());
        } catch (...) {
            Log::Error("The background check failed: unknown error");
        }
        if (passed) {
            // Posted before the task ends, so onDone is queued ahead of the continuations that
            // SetResult posts.
            if (onDone) MainThread::Post(std::move(onDone));
            w.done.SetResult();
            break;
        }
        std::unique_lock lock(w.mutex);
        // Sleeps for the interval but wakes early on a stop. The predicate is tested under the
        // mutex, so a stop set just before the wait is not missed and a spurious wake does not
        // shorten the interval.
        if (w.wake.wait_for(lock, interval, [&] { return w.stop; })) break;
    }
    w.finished.store(true);
}

BackgroundPoller::Handle PollerSet::Start(int intervalMs, std::function<bool()> check, std::function<void()> onDone) {
    if (!check) {
        Log::Error("A background poller needs a check; nothing was started");
        // Ids start at 1, so 0 marks a handle with nothing behind it.
        return {0, Task<void>::FromCanceled()};
    }
    auto w = std::make_unique<Worker>();
    w->id = _nextId++;
    Worker& ref = *w;
    if constexpr (!kWorkerThreads) {
        ref.check = std::move(check);
        ref.onDone = std::move(onDone);
        ref.interval = std::chrono::milliseconds(std::max(intervalMs, 1));
        ref.due = std::chrono::steady_clock::now();   // checked at once, as a worker does
        BackgroundPoller::Handle handle{ref.id, ref.done.GetTask()};
        _workers.push_back(std::move(w));
        return handle;
    }
    // The thread keeps a reference to the Worker, which stays valid when the unique_ptr moves into
    // the list because the object itself does not move.
    ref.thread = std::thread([&ref, ms = std::max(intervalMs, 1), check = std::move(check), onDone = std::move(onDone)]() mutable {
        Run(ref, ms, std::move(check), std::move(onDone));
    });
    BackgroundPoller::Handle handle{ref.id, ref.done.GetTask()};
    _workers.push_back(std::move(w));
    return handle;
}

void PollerSet::Stop(std::uint64_t id) {
    auto it = std::find_if(_workers.begin(), _workers.end(), [id](const auto& w) { return w->id == id; });
    if (it == _workers.end()) return;
    std::unique_ptr<Worker> w = std::move(*it);
    _workers.erase(it);
    w->Halt();
    // Comes after the join, so the worker can no longer end the task itself; the first end stands.
    w->done.SetCanceled();   // no effect when the check had passed first
}

bool PollerSet::IsRunning(std::uint64_t id) const {
    // A passed worker stays listed until the next JoinFinished, so the flag decides, not mere
    // presence in the list.
    for (const auto& w : _workers)
        if (w->id == id) return !w->finished.load();
    return false;
}

void PollerSet::JoinFinished() {
    if constexpr (!kWorkerThreads) {
        const auto now = std::chrono::steady_clock::now();
        for (std::size_t i = 0; i < _workers.size(); ++i) {   // a check may start another poller
            Worker& w = *_workers[i];
            if (w.finished.load() || now < w.due) continue;
            // Counted from this pump, not from the old due time, so missed intervals are not made
            // up: with 500 ms, a check due at 1000 that runs at 1016 is next due at 1516.
            w.due = now + w.interval;
            bool passed = false;
            try {
                passed = w.check();
            } catch (const std::exception& e) {
                Log::Error("The background check failed: {}", e.what());
            } catch (...) {
                Log::Error("The background check failed: unknown error");
            }
            if (!passed) continue;
            if (w.onDone) MainThread::Post(std::move(w.onDone));
            w.done.SetResult();
            w.finished.store(true);
        }
    }
    for (auto it = _workers.begin(); it != _workers.end();) {
        if ((*it)->finished.load()) {
            if ((*it)->thread.joinable()) (*it)->thread.join();
            it = _workers.erase(it);
        } else {
            ++it;
        }
    }
}

void PollerSet::StopAll() {
    std::vector<std::unique_ptr<Worker>> workers;
    workers.swap(_workers);
    for (auto& w : workers) w->Halt();
    for (auto& w : workers) w->done.SetCanceled();
}

// ---- facade ---------------------------------------------------------------------------------

namespace {
TaskQueueSystem* Queue() {
    Runtime* rt = Runtime::CurrentOrNull();
    return rt ? rt->GetSystem<TaskQueueSystem>() : nullptr;
}
} // namespace

BackgroundPoller::Handle BackgroundPoller::Start(int intervalMs, std::function<bool()> check, std::function<void()> onDone) {
    TaskQueueSystem* q = Queue();
    if (!q) {
        Log::Error("A background poller cannot start without a running game");
        return {0, Task<void>::FromCanceled()};
    }
    return q->Pollers().Start(intervalMs, std::move(check), std::move(onDone));
}

void BackgroundPoller::Stop(const Handle& handle) {
    if (TaskQueueSystem* q = Queue()) q->Pollers().Stop(handle.id);
}

bool BackgroundPoller::IsRunning(const Handle& handle) {
    TaskQueueSystem* q = Queue();
    return q && q->Pollers().IsRunning(handle.id);
}

} // namespace vz
