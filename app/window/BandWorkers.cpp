/*
 * Threads sleep between jobs and tell a new one by its generation number: Run publishes the work,
 * the pending count and a new generation under one mutex, does band 0 itself, then waits for the
 * count to reach zero. One Run must finish before another begins, because they would share the
 * same work pointer and count.
 */
#include "app/window/BandWorkers.h"

#include <algorithm>

namespace vz {

namespace {
constexpr int kMaxBands = 6;   // past this the memory, not the cores, sets the pace
}

int BandWorkers::DefaultBands() {
    // The library may answer 0 when it cannot tell; the clamp makes that one band.
    const unsigned cores = std::thread::hardware_concurrency();
    return std::clamp(static_cast<int>(cores), 1, kMaxBands);
}

BandWorkers::BandWorkers(int bands) : _bands(std::max(1, bands)) {
    for (int b = 1; b < _bands; ++b) _threads.emplace_back([this, b] { Loop(b); });
}

BandWorkers::~BandWorkers() {
    {
        std::lock_guard lock(_mutex);
        _stop = true;
    }
    _start.notify_all();
    for (auto& t : _threads) t.join();
}

void BandWorkers::Run(const std::function<void(int)>& work) {
    if (_threads.empty()) {
        work(0);
        return;
    }
    {
        std::lock_guard lock(_mutex);
        _work = &work;
        _pending = static_cast<int>(_threads.size());
        ++_generation;
    }
    _start.notify_all();
    work(0);
    std::unique_lock lock(_mutex);
    _done.wait(lock, [&] { return _pending == 0; });
    _work = nullptr;
}

void BandWorkers::Loop(int band) {
    unsigned long long seen = 0;
    while (true) {
        const std::function<void(int)>* work = nullptr;
        {
            std::unique_lock lock(_mutex);
            // Comparing generations catches a job published before this thread began to wait.
            _start.wait(lock, [&] { return _stop || _generation != seen; });
            if (_stop) return;
            seen = _generation;
            work = _work;
        }
        (*work)(band);
        {
            std::lock_guard lock(_mutex);
            --_pending;
        }
        _done.notify_one();
    }
}

} // namespace vz
