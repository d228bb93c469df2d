#include "app/autoplay/TrapWatcher.h"

#include <cmath>

namespace vz {

namespace {
// A trap seen this long without its part ever coming out stands still.
constexpr double kStillAfter = 12.0;
} // namespace

void TrapWatcher::Watch(const std::vector<TrapView>& traps, double now) {
    for (const TrapView& t : traps) {
        auto [it, fresh] = _traps.try_emplace(t.id);
        Rhythm& r = it->second;
        if (fresh) {
            r.firstSeen = now;
            r.dangerous = t.dangerous;
        } else if (t.dangerous != r.dangerous) {
            if (t.dangerous) {
                if (r.lastOut >= 0) r.period = now - r.lastOut;
                r.lastOut = now;
            } else if (r.lastOut >= 0) {
                r.lastIn = now;
                r.outFor = now - r.lastOut;
            }
            r.dangerous = t.dangerous;
        }
        r.lastSeen = now;
    }
}

double TrapWatcher::WatchedFor(std::uint64_t id) const {
    auto it = _traps.find(id);
    return it == _traps.end() ? 0.0 : it->second.lastSeen - it->second.firstSeen;
}

TrapWatcher::Forecast TrapWatcher::At(std::uint64_t id, double when, double margin) const {
    auto it = _traps.find(id);
    if (it == _traps.end()) return Forecast::Unknown;
    const Rhythm& r = it->second;
    if (r.lastOut < 0) {
        // Never seen out: still if watched long enough, else unknown.
        if (r.dangerous) return Forecast::Dangerous;
        return r.lastSeen - r.firstSeen >= kStillAfter ? Forecast::Safe : Forecast::Unknown;
    }
    if (r.period <= 0 || r.outFor <= 0) {
        // One out seen: out now is dangerous; the rest is not known yet.
        return Forecast::Unknown;
    }
    // Out at lastOut + k × period for outFor seconds.
    double phase = std::fmod(when - r.lastOut, r.period);
    if (phase < 0) phase += r.period;
    const bool out = phase < r.outFor + margin || phase > r.period - margin;
    // While it is out now, the current stretch ends at lastOut + outFor (no later).
    return out ? Forecast::Dangerous : Forecast::Safe;
}

} // namespace vz
