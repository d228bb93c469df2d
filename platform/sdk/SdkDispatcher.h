#pragma once
// How the SDK stand-ins answer: like the real SDKs, they call back on the game's main
// thread, never inside the call that asked. The game installs the poster (its main-thread
// queue) once at start-up; work posted without one, or refused by it (no game running),
// is dropped.
#include <functional>

namespace vz::sdk {

class SdkDispatcher {
public:
    using Work = std::function<void()>;
    using Poster = std::function<bool(Work)>;

    // Any thread. False when the work was dropped.
    static bool Post(Work work);
    static void SetPoster(Poster poster);
    static bool HasPoster();
};

} // namespace vz::sdk
