// The autoplay bot's forecast of a trap from what it has seen of it.
#include "app/autoplay/TrapWatcher.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using vz::TrapView;
using vz::TrapWatcher;
using F = TrapWatcher::Forecast;

TrapView Trap(bool dangerous) {
    TrapView t;
    t.id = 7;
    t.dangerous = dangerous;
    return t;
}

// Out 1 s of every 3 s from t = 1: out [1, 2), [4, 5), [7, 8) …
void WatchRhythm(TrapWatcher& w, double until) {
    for (double t = 0; t <= until + 1e-9; t += 0.05) {
        const double phase = std::fmod(t - 1.0 + 3.0, 3.0);
        w.Watch({Trap(t >= 1.0 && phase < 1.0 - 1e-9)}, t);
    }
}

TEST(TrapWatcher, ForecastsOnlyWhatItHasSeenAWholeRhythmOf) {
    TrapWatcher w;
    WatchRhythm(w, 2.5);   // one out seen: the rest is not known yet
    EXPECT_EQ(w.At(7, 3.0, 0.0), F::Unknown);
    EXPECT_EQ(w.At(99, 3.0, 0.0), F::Unknown) << "a trap never seen";

    WatchRhythm(w, 5.5);   // two outs: period 3 s, out 1 s
    const struct {
        double when, margin;
        F expected;
    } cases[] = {
        {6.0, 0.0, F::Safe},        {7.5, 0.0, F::Dangerous},  {8.2, 0.0, F::Safe},
        {8.2, 0.3, F::Dangerous},   // just after the part went back, within the margin
        {6.8, 0.3, F::Dangerous},   // just before it comes out
        {6.8, 0.1, F::Safe},        {12.0, 0.0, F::Safe},      {10.5, 0.0, F::Dangerous},
        {7.95, -0.1, F::Safe},      // a negative margin takes a chance at the stretch's edge
    };
    for (const auto& c : cases) EXPECT_EQ(w.At(7, c.when, c.margin), c.expected) << c.when << " margin " << c.margin;
}

TEST(TrapWatcher, ATrapNeverOutIsStillOnlyAfterAGoodWatch) {
    TrapWatcher w;
    for (double t = 0; t < 5; t += 0.1) w.Watch({Trap(false)}, t);
    EXPECT_EQ(w.At(7, 6.0, 0.0), F::Unknown);
    for (double t = 5; t < 13; t += 0.1) w.Watch({Trap(false)}, t);
    EXPECT_EQ(w.At(7, 20.0, 0.0), F::Safe);

    TrapWatcher out;
    out.Watch({Trap(true)}, 0.0);   // out from the start, never seen going back
    EXPECT_EQ(out.At(7, 1.0, 0.0), F::Dangerous);
}

// A hunter or a sting trap going back and forth between its targets, or a creature whose way
// crosses the path off its middle: the gaps between outs take turns (2 s, then 3 s; out 0.5 s).
// One gap seen forecasts that gap; the next out that breaks it teaches the row of two.
TEST(TrapWatcher, GapsThatTakeTurnsAreLearnedAsARow) {
    TrapWatcher w;
    const double outs[] = {1.0, 3.0, 6.0, 8.0, 11.0};
    auto watchUntil = [&](double from, double until) {
        for (double t = from; t <= until + 1e-9; t += 0.01) {
            bool out = false;
            for (double o : outs) out = out || (t >= o - 1e-9 && t < o + 0.5 - 1e-9);
            w.Watch({Trap(out)}, t);
        }
    };
    watchUntil(0.0, 4.0);   // outs at 1 and 3: a gap of 2 s
    EXPECT_EQ(w.At(7, 5.2, 0.0), F::Dangerous) << "one gap seen: 5 s is its next out";
    watchUntil(4.01, 9.0);  // 6 and 8: the gaps are 2, 3, 2
    const struct {
        double when;
        F expected;
    } cases[] = {{9.5, F::Safe}, {11.2, F::Dangerous}, {12.0, F::Safe}, {13.2, F::Dangerous}, {14.5, F::Safe}, {16.2, F::Dangerous}};
    for (const auto& c : cases) EXPECT_EQ(w.At(7, c.when, 0.0), c.expected) << c.when;
}

// A rock stalker goes its way once: out once, then quiet; it is unknown a while, then safe.
// A quiet trap whose marking warns (a creature on its way) counts as dangerous.
TEST(TrapWatcher, OutOnceThenQuietIsSafeAfterAGoodWatchAndAWarningOfTheUnknownIsDanger) {
    TrapWatcher w;
    for (double t = 0; t < 10; t += 0.1) w.Watch({Trap(t >= 2.0 && t < 3.0)}, t);
    EXPECT_EQ(w.At(7, 10.0, 0.0), F::Unknown) << "quiet 7 s: it might come again";
    for (double t = 10; t < 16; t += 0.1) w.Watch({Trap(false)}, t);
    EXPECT_EQ(w.At(7, 17.0, 0.0), F::Safe);

    TrapWatcher still;
    TrapView warning = Trap(false);
    warning.warning = true;
    for (double t = 0; t < 13; t += 0.1) still.Watch({Trap(false)}, t);
    EXPECT_EQ(still.At(7, 14.0, 0.0), F::Safe);
    still.Watch({warning}, 13.0);
    EXPECT_EQ(still.At(7, 14.0, 0.0), F::Dangerous) << "its marking warns: something comes";
}

} // namespace
