#pragma once
// Watches every trap of the scene and learns its rhythm from what it sees: when its
// dangerous part comes out and when it goes back. The rhythm is the shortest repeating
// row of the gaps between outs (one gap for a spear or a fire trap; two that take turns for
// a hunter or a sting trap going back and forth between its targets, a bat or a creature
// whose way crosses the path off its middle). From two outs it forecasts with the one gap
// seen; later outs confirm the row or teach a longer one. A trap seen only once out, or
// never yet, is unknown: the bot waits for it — unless it has been quiet a good while
// since (a rock stalker that went its way), and a quiet trap whose marking warns now (a
// creature on its way) counts as dangerous.
#include "app/autoplay/BotEyes.h"

#include <array>
#include <map>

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
    // Whether it has learned the trap's rhythm (its forecast comes from a row of gaps seen).
    bool KnowsRhythm(std::uint64_t id) const;

    // The longest row of gaps it looks for, and the outs it keeps to find it.
    static constexpr int kLongestRow = 4;
    static constexpr int kKept = 2 * kLongestRow + 1;

private:
    struct Rhythm {
        bool dangerous = false;
        bool warning = false;
        double firstSeen = 0;
        double lastSeen = 0;
        double lastIn = -1;                 // went back, after the last out
        // The last outs, oldest first: when each came out and how long it stayed (-1 while out).
        std::array<double, kKept> outAt{};
        std::array<double, kKept> outFor{};
        int outs = 0;                       // kept (at most kKept)
    };
    // The length of the shortest row of gaps that repeats over all the outs kept (0: none).
    static int RowLength(const Rhythm& r);
    static Forecast FromRow(const Rhythm& r, int row, double when, double margin);
    std::map<std::uint64_t, Rhythm> _traps;
};

} // namespace vz
