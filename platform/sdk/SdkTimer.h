#pragma once
// Time as the SDK stand-ins see it. An SDK that answers "later" (the ad network starting,
// an ad loading, an ad being watched) needs the game's clock and a way to be called back
// after a while; platform code cannot reach the engine, so the game installs both once at
// start-up: the run's real time in seconds and a main-thread timer. Without them, `Now`
// answers 0 and timed work is dropped (there is no game to answer to).
#include <functional>

namespace vz::sdk {

class SdkTimer {
public:
    using Work = std::function<void()>;
    using Clock = std::function<double()>;
    // Runs `work` on the main thread once `seconds` of real time have passed; false when
    // the work was dropped.
    using Scheduler = std::function<bool(double seconds, Work work)>;

    static void Install(Clock clock, Scheduler scheduler);
    static bool Installed();
    static double Now();
    static bool After(double seconds, Work work);
};

} // namespace vz::sdk
