#pragma once
// The SDK stand-ins as a whole: how they are told to misbehave, and a clean slate.
//
// The optional resource "sdk_standins" (content/resources/sdk_standins.json) sets what the
// cloud stand-in answers, for trying the game's failure paths:
//
//     {"cloudDependencyStatus": "UnavailableMissing",      // Available (default), UnavailableMissing, …
//      "cloudSignIn": "cancel",                            // normal, fail, cancel, never
//      "remoteConfigDefaults": "normal",                   // normal, fail, cancel, never
//      "remoteConfigFetch": "pending"}                     // normal, fail, cancel, never, pending
#include <string_view>

namespace vz::sdk {

class StandIns {
public:
    static constexpr std::string_view ResourcePath = "sdk_standins";
    // Reads the resource when it is there; bad members are logged and ignored.
    static void Configure();
    // Every stand-in back to its first state; running probes are stopped (tests, restarts).
    static void Reset();
};

} // namespace vz::sdk
