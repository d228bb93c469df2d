#pragma once
// Timed sequences: coroutines owned by a behaviour that run in steps and wait between them.
//
//     vz::Sequence TrapSpear::DownThrust() {
//         co_await vz::Seconds(_stayDuration);        // game time: stops while paused
//         co_await vz::RealSeconds(0.2f);             // real time: runs on while paused
//         co_await vz::NextFrame();
//         co_await vz::Until([this] { return _ready; });
//         co_await MoveLocalTo(...);                  // another sequence, run to its end
//         Start(DownRetract());                       // the next cycle; the stack never grows
//     }
//
// Every wait yields at least to the next frame, even a wait of 0 s. A wait of t resumes
// in the first frame in which the time waited reaches t.
//
// Careful with temporaries inside a co_await expression: the compiler we build with
// (g++ 12) destroys the temporaries of such an expression twice. A lambda that captures
// something owning memory (a string, a shared_ptr, a task) or a std::string argument
// built in the expression corrupts the heap. Name it first:
//
//     auto ready = [task] { return task.IsDone(); };   // a named local: safe
//     co_await vz::Until(ready);
//     co_await vz::Until([this] { return _ready; });   // capturing only `this`: safe
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

namespace vz {

struct SequenceTask;

// Where sequences' frames live: a trap's cycle starts a sequence or two at every step, so
// their frames come from lists of freed frames of the same size class, kept per thread,
// instead of the heap (a frame freed on another thread joins that thread's lists).
// Sanitized builds take every frame from the heap, so a frame used after its end is caught.
struct SequenceFrames {
    static void* Allocate(std::size_t size);
    static void Free(void* frame, std::size_t size) noexcept;
};

class Sequence {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        SequenceTask* task = nullptr;
        std::coroutine_handle<> continuation;   // the sequence awaiting this one, if any
        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle h) noexcept {
                if (auto c = h.promise().continuation) return c;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        static void* operator new(std::size_t size) { return SequenceFrames::Allocate(size); }
        static void operator delete(void* frame, std::size_t size) noexcept { SequenceFrames::Free(frame, size); }
    };

    Sequence() = default;
    Sequence(Sequence&& o) noexcept : _h(std::exchange(o._h, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) { Destroy(); _h = std::exchange(o._h, {}); }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { Destroy(); }

    explicit operator bool() const { return static_cast<bool>(_h); }

    // Awaiting a sequence runs it inside the awaiting one until it ends.
    bool await_ready() const noexcept { return !_h || _h.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

    Handle Release() { return std::exchange(_h, {}); }

private:
    explicit Sequence(Handle h) : _h(h) {}
    void Destroy() {
        if (_h) { _h.destroy(); _h = {}; }
    }
    Handle _h;
};

enum class WaitKind { None, GameSeconds, RealSeconds, NextFrame, Until };

struct WaitAwaiter {
    WaitKind kind;
    double seconds = 0;
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h);
    void await_resume() const noexcept {}
};

// Seconds of game time (scaled; frozen while the time scale is 0).
inline WaitAwaiter Seconds(double s) { return {WaitKind::GameSeconds, s, {}}; }
// Seconds of real time (runs on while the game is paused).
inline WaitAwaiter RealSeconds(double s) { return {WaitKind::RealSeconds, s, {}}; }
inline WaitAwaiter NextFrame() { return {WaitKind::NextFrame, 0, {}}; }
// Until the condition holds (checked once per frame, from the next frame on).
inline WaitAwaiter Until(std::function<bool()> condition) { return {WaitKind::Until, 0, std::move(condition)}; }
inline WaitAwaiter While(std::function<bool()> condition) {
    return Until([c = std::move(condition)] { return !c(); });
}

} // namespace vz
