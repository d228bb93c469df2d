#pragma once
// Watches every trap of the scene and learns its rhythm from what it sees: when its
// dangerous part comes out and when it goes back. From two outs it knows the period and
// how long the part stays out, and can tell whether the trap will be dangerous at a moment
// to come. A trap seen only once out, or never yet, is unknown: the bot waits for it.
#include "app/autoplay/BotEyes.h"

#include <map>
#include <string>

namespace vz {

class TrapWatcher {
public:
    // Takes the traps as they are at `now` (seconds of game time).
    void Watch(const std::vector<TrapView>& traps, double now);
    void Forget() { _traps.clear(); }

    enum class Forecast { Safe, Dangerous, Unknown };
    // Whether trap `id` is dangerous at `when` (≥ the last watched moment), `margin`
    // seconds each side of a dangerous stretch counting as dangerous.
    Forecast At(std::uint64_t id, double when, double margin) const;
    // Seconds the trap has been watched.
    double WatchedFor(std::uint64_t id) const;

private:
    struct Rhythm {
        bool dangerous = false;
        double firstSeen = 0;
        double lastSeen = 0;
        double lastOut = -1;         // its part came out
        double lastIn = -1;          // went back, after lastOut
        double period = 0;           // between two outs
        double outFor = 0;           // how long it stayed out
    };
    std::map<std::uint64_t, Rhythm> _traps;
};

} // namespace vz
