#pragma once
// Runs the timed sequences of all behaviours: starts them, resumes the ones whose wait is
// over once per frame (in the order they were started), and ends them when stopped or
// when their owner goes away.
#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Sequence.h"
#include "engine/time/Time.h"

#include <memory>
#include <vector>

namespace vz {

struct SequenceTask {
    std::uint64_t id = 0;
    Id owner;
    Sequence::Handle root;
    Sequence::Handle leaf;
    WaitKind wait = WaitKind::None;
    double until = 0.0;
    long long waitFrame = 0;
    std::function<bool()> condition;
    bool running = false;
    bool stopped = false;
    bool finished = false;
};

class Scheduler {
public:
    explicit Scheduler(const TimeState& time) : _time(time) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    SequenceHandle Start(Behaviour& owner, Sequence sequence);
    void Stop(SequenceHandle handle);
    void StopAll(Id owner);
    void ResumeDue();
    void Clear();

    int ActiveCount() const;
    bool IsRunning(SequenceHandle handle) const;

    void Suspend(SequenceTask& task, Sequence::Handle leaf, WaitAwaiter& wait);

private:
    void Run(SequenceTask& task, std::coroutine_handle<> h);
    void End(SequenceTask& task);
    void Compact();

    const TimeState& _time;
    std::vector<std::unique_ptr<SequenceTask>> _tasks;
    // Records of ended sequences, kept for the next starts (at most kSpareTasks).
    static constexpr std::size_t kSpareTasks = 1024;
    std::vector<std::unique_ptr<SequenceTask>> _spare;
    std::uint64_t _nextId = 1;
    int _resuming = 0;
    bool _toCompact = false;   // a task ended or was stopped since the last Compact
};

} // namespace vz
