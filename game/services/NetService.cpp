/*
 * Turns the HTTP probe's callback into a task. The callback and a delay hold the same promise, so
 * the task ends even if the callback is never called.
 */
#include "game/services/NetService.h"

#include "engine/async/Delay.h"
#include "game/services/ISettingsService.h"
#include "game/services/ServiceLocator.h"
#include "platform/Simulation.h"
#include "platform/sdk/HttpProbe.h"

#include <fmt/format.h>

std::string NetService::ProbeAddress() {
    auto settings = ServiceLocator::Lookup<ISettingsService>();
    return settings ? settings->GetBrimloSettings().probeAddress : std::string();
}

vz::Task<ProbeOutcome> NetService::Probe(double timeoutSeconds) {
    vz::Promise<ProbeOutcome> answered;
    vz::sdk::HttpProbe::Instance().Request(ProbeAddress(), timeoutSeconds, [answered](const vz::sdk::ProbeResult& r) mutable {
        answered.SetResult({r.ok, r.error});
    });
    // The probe's own time-out runs on the device's clock; this one holds in the game's
    // real time even when an answer never comes.
    vz::Delay(timeoutSeconds).Then([answered, timeoutSeconds]() mutable {
        answered.SetResult({false, fmt::format("no answer within {} s", timeoutSeconds)});
    });
    return answered.GetTask();
}

vz::Task<bool> NetService::IsConnectedAsync(float timeOut) {
    if (!vz::Simulation::Online()) return vz::Task<bool>::FromResult(false);
    vz::Task<ProbeOutcome> probe = Probe(timeOut);
    // The answer comes after 1 s whatever `timeOut` is: a probe that succeeds in 0.4 s gives true,
    // one that needs 1.5 s gives false even with a `timeOut` of 5.
    return vz::Delay(1.0).Then([probe] { return probe.IsCompleted() && probe.Result().ok; });
}
