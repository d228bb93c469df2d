/*
 * Holds one process-wide job list behind a mutex, accepting work only between Open and Close. Post
 * appends to the list, and TakeAll swaps the whole of it out, so the pump runs the jobs without
 * holding the lock and they are free to post again.
 */
#include "engine/async/MainThread.h"

#include <mutex>
#include <thread>

namespace vz {

namespace {
struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> jobs;
    bool open = false;
    std::thread::id mainThread;
};
Queue& TheQueue() {
    static Queue queue;
    return queue;
}
} // namespace

bool MainThread::Post(std::function<void()> work) {
    if (!work) return false;
    Queue& q = TheQueue();
    {
        std::lock_guard lock(q.mutex);
        if (q.open) {
            q.jobs.push_back(std::move(work));
            return true;
        }
    }
    // Dropped outside the lock: destroying the job may release tasks that post again.
    work = nullptr;
    return false;
}

bool MainThread::IsMainThread() {
    Queue& q = TheQueue();
    std::lock_guard lock(q.mutex);
    // The stored id stays behind after Close, so the open flag is tested as well.
    return q.open && q.mainThread == std::this_thread::get_id();
}

std::size_t MainThread::PendingCount() {
    Queue& q = TheQueue();
    std::lock_guard lock(q.mutex);
    return q.jobs.size();
}

void MainThread::Open() {
    Queue& q = TheQueue();
    std::lock_guard lock(q.mutex);
    q.open = true;
    q.mainThread = std::this_thread::get_id();
}

void MainThread::Close() {
    // Outlives the locked block below, so the jobs are destroyed after the mutex is released; one
    // whose destruction posts again would otherwise deadlock.
    std::vector<std::function<void()>> dropped;
    Queue& q = TheQueue();
    {
        std::lock_guard lock(q.mutex);
        q.open = false;
        dropped.swap(q.jobs);
    }
}

std::vector<std::function<void()>> MainThread::TakeAll() {
    std::vector<std::function<void()>> out;
    Queue& q = TheQueue();
    std::lock_guard lock(q.mutex);
    out.swap(q.jobs);
    return out;
}

} // namespace vz
