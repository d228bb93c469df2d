/*
 * Settles a reachability probe from its address, time-out and the simulated connection where it
 * can, and hands back nothing when a real request is needed.
 */
#include "platform/sdk/ProbeRules.h"

#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Simulation.h"

#include <cmath>

namespace vz::sdk {

std::optional<ProbeResult> AnswerWithoutRequest(const std::string& address, double& timeoutSeconds) {
    if (!std::isfinite(timeoutSeconds) || timeoutSeconds <= 0) {
        Log::Warning("A probe time-out of {} s is not allowed; using {} s", timeoutSeconds, HttpProbe::kDefaultTimeoutSeconds);
        timeoutSeconds = HttpProbe::kDefaultTimeoutSeconds;
    }
    // Comes before the scheme test, so an empty address is never judged by its scheme and succeeds
    // while online.
    if (address.empty()) return Simulation::Online() ? ProbeResult{true, {}} : ProbeResult{false, "no connection (simulated)"};
    if (!Simulation::Online()) return ProbeResult{false, "the network is not reachable"};
    const std::string scheme = Device::SchemeOf(address);
    if (scheme != "http" && scheme != "https") return ProbeResult{false, "the probe address is not an http or https address"};
    return std::nullopt;
}

} // namespace vz::sdk
