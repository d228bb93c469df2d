#include "platform/sdk/SdkDispatcher.h"

#include <mutex>

namespace vz::sdk {
namespace {

struct Slot {
    std::mutex mutex;
    SdkDispatcher::Poster poster;
};

Slot& TheSlot() {
    static Slot slot;
    return slot;
}

} // namespace

bool SdkDispatcher::Post(Work work) {
    if (!work) return false;
    Poster poster;
    {
        Slot& s = TheSlot();
        std::lock_guard lock(s.mutex);
        poster = s.poster;
    }
    // Called outside the lock: the poster takes its own lock, and dropped work may post again.
    return poster ? poster(std::move(work)) : false;
}

void SdkDispatcher::SetPoster(Poster poster) {
    Slot& s = TheSlot();
    std::lock_guard lock(s.mutex);
    s.poster = std::move(poster);
}

bool SdkDispatcher::HasPoster() {
    Slot& s = TheSlot();
    std::lock_guard lock(s.mutex);
    return static_cast<bool>(s.poster);
}

} // namespace vz::sdk
