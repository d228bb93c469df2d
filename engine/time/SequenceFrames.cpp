#include "engine/time/Sequence.h"

#include <array>
#include <new>
#include <vector>

namespace vz {

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

// Size classes of 64 bytes up to 2 KiB; larger frames (none of the game's) use the heap.
constexpr std::size_t kClassBytes = 64;
constexpr std::size_t kClasses = 32;
// At most this many freed frames kept per class: a burst of starts does not pin its peak.
constexpr std::size_t kKeptPerClass = 4096;

// Set when the thread's lists are gone (the thread is ending): frames freed after that, by
// objects that outlive them, go back to the heap.
thread_local bool t_listsGone = false;

struct FreeLists {
    std::array<std::vector<void*>, kClasses> free;
    ~FreeLists() {
        t_listsGone = true;
        for (std::size_t c = 0; c < kClasses; ++c)
            for (void* frame : free[c]) ::operator delete(frame);
    }
};

thread_local FreeLists t_lists;

std::size_t ClassOf(std::size_t size) { return (size + kClassBytes - 1) / kClassBytes - 1; }

} // namespace

void* SequenceFrames::Allocate(std::size_t size) {
    const std::size_t c = ClassOf(size);
    if (!kPooled || c >= kClasses) return ::operator new(size);
    if (t_listsGone) return ::operator new((c + 1) * kClassBytes);
    std::vector<void*>& free = t_lists.free[c];
    if (free.empty()) return ::operator new((c + 1) * kClassBytes);
    void* frame = free.back();
    free.pop_back();
    return frame;
}

void SequenceFrames::Free(void* frame, std::size_t size) noexcept {
    const std::size_t c = ClassOf(size);
    if (!kPooled || c >= kClasses) {
        ::operator delete(frame);
        return;
    }
    if (t_listsGone) {
        ::operator delete(frame);
        return;
    }
    std::vector<void*>& free = t_lists.free[c];
    if (free.size() >= kKeptPerClass) {
        ::operator delete(frame);
        return;
    }
    try {
        free.push_back(frame);
    } catch (...) {
        ::operator delete(frame);
    }
}

} // namespace vz
