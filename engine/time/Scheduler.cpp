/*
 * Runs coroutine sequences in step with the frame clock. Start runs a sequence at once up to its
 * first wait; the wait reaches Suspend, which records in the task what must happen before
 * ResumeDue may continue it. Nested sequences share the task of their parent, whose leaf is the
 * coroutine to resume and whose root is the frame to destroy at the end. BeginFrame has to advance
 * the clocks before ResumeDue, since a task is not resumed in the frame in which it began to wait.
 */
#include "engine/time/Scheduler.h"

#include "engine/scene/Runtime.h"
#include "platform/Log.h"

#include <algorithm>

namespace vz {

namespace {
// Waits end when the time waited reaches the wait, give or take float noise in the sum of
// frame steps (60 steps of 1/60 s must reach 1 s).
constexpr double kTimeEpsilon = 1e-6;
} // namespace

// The exception is rethrown here only to learn its type for the log. The stopped flag then makes
// Run end the whole task, even when the error arose in a nested sequence.
void Sequence::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error("A timed sequence ended with an error: {}", e.what());
    } catch (...) {
        Log::Error("A timed sequence ended with an unknown error");
    }
    if (task) task->stopped = true;
}

// Returning the child's handle starts it on the spot, without going back to the scheduler. If the
// task was stopped meanwhile, the no-op handle returns control to Run, which ends the task.
std::coroutine_handle<> Sequence::await_suspend(Handle parent) noexcept {
    SequenceTask* task = parent.promise().task;
    if (task && task->stopped) return std::noop_coroutine();
    _h.promise().task = task;
    _h.promise().continuation = parent;
    return _h;
}

void WaitAwaiter::await_suspend(Sequence::Handle h) {
    SequenceTask* task = h.promise().task;
    if (!task) return;   // a sequence resumed outside the scheduler; it will never resume
    Runtime::Current().GetScheduler().Suspend(*task, h, *this);
}

void TimeState::BeginFrame(double realSeconds) {
    // Written as a negated test so that NaN, which fails every comparison, becomes 0 along with
    // negative values.
    if (!(realSeconds >= 0.0)) realSeconds = 0.0;
    realDelta = realSeconds > kMaxDelta ? kMaxDelta : realSeconds;
    // Only game time is scaled: at scale 0 waits in game seconds stand still while waits in real
    // seconds go on. The cap applies to both clocks, so a long hitch counts as kMaxDelta for
    // either.
    delta = realDelta * scale;
    time += delta;
    realTime += realDelta;
    ++frame;
}

Scheduler::~Scheduler() { Clear(); }

void Scheduler::Clear() {
    for (auto& t : _tasks)
        if (t->root && !t->running) {
            t->root.destroy();
            t->root = {};
        }
    _tasks.clear();
    _spare.clear();
}

// Takes over the coroutine frame from the sequence. Its code up to the first wait runs before this
// returns, so the handle may already belong to a finished task.
SequenceHandle Scheduler::Start(Behaviour& owner, Sequence sequence) {
    Sequence::Handle h = sequence.Release();
    if (!h) return {};
    // A task record of an ended sequence is used again: cycles that start a sequence at
    // every step ask the heap for nothing.
    std::unique_ptr<SequenceTask> task;
    if (_spare.empty()) {
        task = std::make_unique<SequenceTask>();
    } else {
        task = std::move(_spare.back());
        _spare.pop_back();
        *task = SequenceTask{};
    }
    // A fresh id for each start keeps an old handle from matching a reused record.
    task->id = _nextId++;
    task->owner = owner.GetId();
    task->root = h;
    task->leaf = h;
    h.promise().task = task.get();
    // The record lives on the heap, so this reference holds even if the sequence starts others and
    // the list grows.
    SequenceTask& t = *task;
    _tasks.push_back(std::move(task));
    Run(t, h);
    return SequenceHandle{t.id};
}

// Stores an absolute deadline: at game time 10, a wait of 2.5 s ends at 12.5. A wait of 0 s still
// lasts until the next frame because of waitFrame.
void Scheduler::Suspend(SequenceTask& task, Sequence::Handle leaf, WaitAwaiter& wait) {
    task.leaf = leaf;
    task.wait = wait.kind;
    task.waitFrame = _time.frame;
    task.condition = std::move(wait.condition);
    switch (wait.kind) {
    case WaitKind::GameSeconds: task.until = _time.time + wait.seconds; break;
    case WaitKind::RealSeconds: task.until = _time.realTime + wait.seconds; break;
    default: task.until = 0.0; break;
    }
}

void Scheduler::Run(SequenceTask& task, std::coroutine_handle<> h) {
    // While this is set, Stop and StopAll only flag the task, because a coroutine must not be
    // destroyed while it is executing. The check after the resume then ends it.
    task.running = true;
    task.wait = WaitKind::None;
    h.resume();
    task.running = false;
    if (task.root.done() || task.stopped) End(task);
}

void Scheduler::End(SequenceTask& task) {
    _toCompact = true;
    task.finished = true;
    task.condition = nullptr;
    if (task.root && !task.running) {
        // The handle is cleared before the frame is destroyed, so destructors that call back into
        // the scheduler find the task finished and can't destroy it twice.
        auto root = std::exchange(task.root, {});
        root.destroy();
    }
}

void Scheduler::Stop(SequenceHandle handle) {
    if (!handle) return;
    for (auto& t : _tasks)
        if (t->id == handle.id && !t->finished) {
            t->stopped = true;
            _toCompact = true;
            if (!t->running) End(*t);
            return;
        }
}

void Scheduler::StopAll(Id owner) {
    // Goes by index because ending a task runs destructors, which may start sequences and make the
    // list grow.
    for (std::size_t i = 0; i < _tasks.size(); ++i) {
        SequenceTask& t = *_tasks[i];
        if (t.owner == owner && !t.finished) {
            t.stopped = true;
            _toCompact = true;
            if (!t.running) End(t);
        }
    }
}

void Scheduler::ResumeDue() {
    ++_resuming;
    // Tasks added during the pass lie beyond this count; they have already run to their first
    // wait.
    const std::size_t count = _tasks.size();
    for (std::size_t i = 0; i < count; ++i) {
        SequenceTask* t = _tasks[i].get();
        // A task that began to wait in frame 7 is first considered in frame 8, so a loop of waits
        // advances at most one wait a frame.
        if (t->finished || t->stopped || t->running || t->waitFrame >= _time.frame) continue;
        bool ready = false;
        switch (t->wait) {
        case WaitKind::GameSeconds: ready = _time.time + kTimeEpsilon >= t->until; break;
        case WaitKind::RealSeconds: ready = _time.realTime + kTimeEpsilon >= t->until; break;
        case WaitKind::NextFrame: ready = true; break;
        case WaitKind::Until:
            try {
                // A missing condition counts as met. One that throws ends the task, so the same
                // error isn't logged again every frame.
                ready = !t->condition || t->condition();
            } catch (const std::exception& e) {
                Log::Error("A timed sequence's wait condition failed: {}", e.what());
                t->stopped = true;
                End(*t);
                continue;
            }
            break;
        case WaitKind::None: ready = false; break;
        }
        if (ready) Run(*t, t->leaf);
    }
    --_resuming;
    // Only the outermost pass sweeps, since removing entries would shift the indexes of a pass
    // still under way.
    if (_resuming == 0) Compact();
}

void Scheduler::Compact() {
    // Nothing ended or was stopped since the last pass: nothing to sweep.
    if (!_toCompact) return;
    _toCompact = false;
    for (auto& t : _tasks)
        if (t->stopped && !t->finished && !t->running) End(*t);
    auto kept = _tasks.begin();
    // Closes the gaps in place and keeps the order, so tasks go on resuming in the order they were
    // started: A, ended B, C becomes A, C. Ended records are kept for Start up to kSpareTasks, the
    // rest are freed.
    for (auto& t : _tasks) {
        if (t->finished && !t->running) {
            t->condition = nullptr;
            if (_spare.size() < kSpareTasks) _spare.push_back(std::move(t));
            else t.reset();
        } else {
            *kept++ = std::move(t);
        }
    }
    _tasks.erase(kept, _tasks.end());
}

int Scheduler::ActiveCount() const {
    int n = 0;
    for (const auto& t : _tasks) n += !t->finished && !t->stopped;
    return n;
}

// A waiting sequence counts as running. One that was stopped does not, even while its code is
// still executing, and neither does an id already swept away.
bool Scheduler::IsRunning(SequenceHandle handle) const {
    for (const auto& t : _tasks)
        if (t->id == handle.id) return !t->finished && !t->stopped;
    return false;
}

} // namespace vz
