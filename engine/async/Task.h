#pragma once
// Asynchronous operations whose answers continue on the main thread.
//
//     Net::IsConnectedAsync(1).Then([self = Ref<CloudService>(this)](const Task<bool>& t) {
//         auto* s = self.Get();
//         if (!s || !t.IsCompleted() || !t.Result()) return;   // gone, failed or offline
//         s->InitCloud();
//     });
//
// A Promise<T> is the producing side (an SDK stand-in, a worker, the delay timer); its
// Task<T> is what callers keep. A task ends once: completed with a result, faulted with a
// message, or canceled. Continuations given to Then() always run on the main thread, at
// the task-queue pump of the frame after the task ended — also when the task ends on a
// worker thread, and also when it had already ended when Then() was called. Then()
// returns a task of what the continuation returns (a continuation that returns a task is
// followed to that task's end). A continuation that throws faults the returned task and
// the failure is logged.
//
// A continuation outlives nothing by itself: when it calls back into a behaviour, capture
// a Ref to it and check the Ref first — the behaviour may have been destroyed (a scene
// load) before the answer came.
#include "engine/async/MainThread.h"
#include "engine/core/Enum.h"

#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace vz {

VZ_ENUM_CLASS(TaskStatus, Pending, Completed, Faulted, Canceled)

template <class T> class Task;
template <class T> class Promise;

namespace detail {

template <class T> struct TaskValueOf { using type = T; };
template <> struct TaskValueOf<void> { using type = std::monostate; };

template <class X> struct IsTask : std::false_type {};
template <class U> struct IsTask<Task<U>> : std::true_type {};

// What Then() gives a task of: the continuation's result, or the result of the task it returns.
template <class X> struct ThenResult { using type = X; };
template <class U> struct ThenResult<Task<U>> { using type = U; };

void ReportContinuationFailure(const char* what);

template <class F, class T> decltype(auto) CallContinuation(F& f, const Task<T>& task) {
    if constexpr (std::is_invocable_v<F&, const Task<T>&>) return f(task);
    else return f();
}

// Continuations are kept without a handle to the task they wait on (they are handed one
// when they run), so a task that never ends holds no cycle and is freed with its last
// handle.
template <class T> class TaskState : public std::enable_shared_from_this<TaskState<T>> {
public:
    using Value = typename TaskValueOf<T>::type;
    using Continuation = std::function<void(const Task<T>&)>;
    using Forward = std::function<void(const TaskState&)>;

    TaskStatus Status() const {
        std::lock_guard lock(_mutex);
        return _status;
    }
    // Ends the task; only the first call counts (the others answer false).
    bool Finish(TaskStatus status, Value value, std::string error) {
        std::vector<Continuation> posted;
        std::vector<Forward> forwards;
        {
            std::lock_guard lock(_mutex);
            if (_status != TaskStatus::Pending) return false;
            _status = status;
            _value = std::move(value);
            _error = std::move(error);
            posted.swap(_posted);
            forwards.swap(_forwards);
        }
        for (auto& f : forwards) f(*this);
        for (auto& f : posted) Post(std::move(f));
        return true;
    }
    // `f` is posted to the main thread when the task ends (at once when it has ended).
    void WhenDone(Continuation f) {
        {
            std::lock_guard lock(_mutex);
            if (_status == TaskStatus::Pending) {
                _posted.push_back(std::move(f));
                return;
            }
        }
        Post(std::move(f));
    }
    // `f` runs on whichever thread ends the task: only for handing one task's end to
    // another, which is thread-safe by itself.
    void WhenDoneInline(Forward f) {
        {
            std::lock_guard lock(_mutex);
            if (_status == TaskStatus::Pending) {
                _forwards.push_back(std::move(f));
                return;
            }
        }
        f(*this);
    }
    // Fixed once the status has left Pending; read them only after seeing that.
    const Value& ValueRef() const { return _value; }
    const std::string& ErrorRef() const { return _error; }

private:
    void Post(Continuation f) {
        MainThread::Post([state = this->shared_from_this(), f = std::move(f)] { f(Task<T>(state)); });
    }

    mutable std::mutex _mutex;
    TaskStatus _status = TaskStatus::Pending;
    Value _value{};
    std::string _error;
    std::vector<Continuation> _posted;
    std::vector<Forward> _forwards;
};

} // namespace detail

template <class T> class Task {
public:
    using ValueType = T;
    using Value = typename detail::TaskValueOf<T>::type;

    // An empty task (never started) reads as canceled.
    Task() = default;

    TaskStatus Status() const { return _state ? _state->Status() : TaskStatus::Canceled; }
    bool IsDone() const { return Status() != TaskStatus::Pending; }
    bool IsCompleted() const { return Status() == TaskStatus::Completed; }   // ended with a result
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }

    // The result once completed; the type's default value until then and after a fault.
    const Value& Result() const
        requires(!std::is_void_v<T>)
    {
        static const Value none{};
        return IsCompleted() ? _state->ValueRef() : none;
    }
    // The fault's message; empty unless faulted.
    std::string Error() const { return IsFaulted() ? _state->ErrorRef() : std::string(); }

    // `f` takes `const Task<T>&` (or nothing) and runs on the main thread once this ends.
    template <class F> auto Then(F f) const;

    static Task FromResult(Value value)
        requires(!std::is_void_v<T>);
    static Task FromResult()
        requires(std::is_void_v<T>);
    static Task FromError(std::string message);
    static Task FromCanceled();

private:
    friend class Promise<T>;
    friend class detail::TaskState<T>;
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : _state(std::move(state)) {}
    std::shared_ptr<detail::TaskState<T>> _state;
};

template <class T> class Promise {
public:
    using Value = typename detail::TaskValueOf<T>::type;

    Promise() : _state(std::make_shared<detail::TaskState<T>>()) {}

    Task<T> GetTask() const { return Task<T>(_state); }
    bool IsDone() const { return _state->Status() != TaskStatus::Pending; }

    // Each answers false when the task had already ended (the first end stands).
    bool SetResult(Value value)
        requires(!std::is_void_v<T>)
    {
        return _state->Finish(TaskStatus::Completed, std::move(value), {});
    }
    bool SetResult()
        requires(std::is_void_v<T>)
    {
        return _state->Finish(TaskStatus::Completed, {}, {});
    }
    bool SetError(std::string message) {
        return _state->Finish(TaskStatus::Faulted, Value{}, message.empty() ? std::string("failed") : std::move(message));
    }
    bool SetCanceled() { return _state->Finish(TaskStatus::Canceled, Value{}, {}); }

    // Ends this task the way `other` ends (at once if it has ended already).
    void CompleteFrom(const Task<T>& other) {
        if (!other._state) {
            SetCanceled();
            return;
        }
        other._state->WhenDoneInline([target = _state](const detail::TaskState<T>& source) {
            const TaskStatus s = source.Status();
            target->Finish(s, s == TaskStatus::Completed ? source.ValueRef() : Value{}, source.ErrorRef());
        });
    }

private:
    std::shared_ptr<detail::TaskState<T>> _state;
};

// ---- Task members that need Promise ---------------------------------------------------------

template <class T>
Task<T> Task<T>::FromResult(Value value)
    requires(!std::is_void_v<T>)
{
    Promise<T> p;
    p.SetResult(std::move(value));
    return p.GetTask();
}

template <class T>
Task<T> Task<T>::FromResult()
    requires(std::is_void_v<T>)
{
    Promise<T> p;
    p.SetResult();
    return p.GetTask();
}

template <class T> Task<T> Task<T>::FromError(std::string message) {
    Promise<T> p;
    p.SetError(std::move(message));
    return p.GetTask();
}

template <class T> Task<T> Task<T>::FromCanceled() {
    Promise<T> p;
    p.SetCanceled();
    return p.GetTask();
}

template <class T>
template <class F>
auto Task<T>::Then(F f) const {
    using Raw = std::decay_t<decltype(detail::CallContinuation(f, std::declval<const Task<T>&>()))>;
    constexpr bool kUnwrap = detail::IsTask<Raw>::value;
    using U = typename detail::ThenResult<Raw>::type;
    Promise<U> next;
    const Task self = _state ? *this : FromCanceled();
    self._state->WhenDone([next, f = std::move(f)](const Task<T>& done) mutable {
        try {
            if constexpr (kUnwrap) {
                next.CompleteFrom(detail::CallContinuation(f, done));
            } else if constexpr (std::is_void_v<Raw>) {
                detail::CallContinuation(f, done);
                next.SetResult();
            } else {
                next.SetResult(detail::CallContinuation(f, done));
            }
        } catch (const std::exception& e) {
            detail::ReportContinuationFailure(e.what());
            next.SetError(e.what());
        } catch (...) {
            detail::ReportContinuationFailure("unknown error");
            next.SetError("unknown error");
        }
    });
    return next.GetTask();
}

} // namespace vz
