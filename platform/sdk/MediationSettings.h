#pragma once
// How the mediation SDK's stand-in behaves: how long it takes to start, to load and to be
// watched, and whether the network has ads to give. The defaults suit a normal run; the
// optional resource "mediation_sdk" (content/resources/mediation_sdk.json) changes them:
//
//     {"startDelay": 1, "loadTime": 1, "watchTime": 5,
//      "fill": "simulated",          // always, never, probability, simulated
//      "fillProbability": 0.5,       // for "probability": the chance that a load fills
//      "seed": 7,                    // the stand-in's own draws (fill, network, revenue)
//      "closeByItself": true,        // false: after the countdown the ad waits for Close()
//      "rewardLabel": "reward", "rewardAmount": 1}
//
// "simulated" fills while the simulated network has ads (a script's "fill on|off") and
// the developer switch is on. Members that are missing keep their values; a bad member is
// logged and ignored.
#include <cstdint>
#include <string>
#include <string_view>

namespace vz::sdk {

enum class FillPolicy { Always, Never, Probability, Simulated };
bool ParseFillPolicy(std::string_view name, FillPolicy& out);
std::string_view FillPolicyName(FillPolicy policy);

struct MediationSettings {
    static constexpr std::string_view ResourcePath = "mediation_sdk";

    double startDelay = 1.0;     // seconds from the start call to the started report
    double loadTime = 1.0;       // seconds from a load to its answer
    double watchTime = 5.0;      // seconds a full-screen ad stays up
    FillPolicy fill = FillPolicy::Simulated;
    double fillProbability = 1.0;
    std::uint64_t seed = 1;
    bool closeByItself = true;
    std::string rewardLabel = "reward";
    int rewardAmount = 1;

    // Applies the members of the resource's JSON text; false (logged) when it is not a
    // JSON object. Bad members are logged and keep their values.
    bool Apply(std::string_view jsonText);
};

} // namespace vz::sdk
