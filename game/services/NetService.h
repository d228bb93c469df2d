#pragma once
// Connectivity: one probe of the probe address (a setting; without one, the simulated
// connection answers). A probe that has not ended within its time-out counts as failed.
#include "game/services/INetService.h"

#include <string>

struct ProbeOutcome {
    bool ok = false;
    std::string error;   // why it failed
};

class NetService final : public INetService {
public:
    // False at once while the device reports no network at all; otherwise a probe with a
    // time-out of `timeOut` seconds, and after 1 s of real time the answer is whether it
    // has ended without error by then (a probe that failed at once is no connection).
    vz::Task<bool> IsConnectedAsync(float timeOut) override;

    // One probe; it ends at the latest when `timeoutSeconds` of real time have passed.
    static vz::Task<ProbeOutcome> Probe(double timeoutSeconds);
    // From the settings service ("" without one).
    static std::string ProbeAddress();
};
