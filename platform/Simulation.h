#pragma once
// Switches of the simulated outside world that a headless run's script (and tests) can
// flip: whether the device is online, and whether the ad network fills requests.
namespace vz {

class Simulation {
public:
    static bool Online() { return _online; }
    static void SetOnline(bool online) { _online = online; }
    static bool AdFill() { return _adFill; }
    static void SetAdFill(bool fill) { _adFill = fill; }
    static void Reset() {
        _online = true;
        _adFill = true;
    }

private:
    static inline bool _online = true;
    static inline bool _adFill = true;
};

} // namespace vz
