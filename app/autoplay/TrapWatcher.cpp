#include "app/autoplay/TrapWatcher.h"

#include <algorithm>
#include <cmath>

namespace vz {

namespace {
// A trap seen this long without its part ever coming out stands still; one seen out once
// and quiet this long since has gone its way.
constexpr double kStillAfter = 12.0;
// Two gaps this close are the same gap (a frame or two of the game's own steps).
constexpr double kSameGap = 0.06;
} // namespace

void TrapWatcher::Watch(const std::vector<TrapView>& traps, double now) {
    for (const TrapView& t : traps) {
        auto [it, fresh] = _traps.try_emplace(t.id);
        Rhythm& r = it->second;
        if (!fresh && now < r.lastSeen) {
            // Watched again from an earlier moment: what it saw is another watch's.
            r = Rhythm{};
            fresh = true;
        }
        r.warning = t.warning;
        if (fresh) {
            r.firstSeen = now;
            r.dangerous = t.dangerous;
        } else if (t.dangerous != r.dangerous) {
            if (t.dangerous) {
                if (r.outs == kKept) {
                    std::rotate(r.outAt.begin(), r.outAt.begin() + 1, r.outAt.end());
                    std::rotate(r.outFor.begin(), r.outFor.begin() + 1, r.outFor.end());
                    --r.outs;
                }
                r.outAt[static_cast<std::size_t>(r.outs)] = now;
                r.outFor[static_cast<std::size_t>(r.outs)] = -1;
                ++r.outs;
            } else if (r.outs > 0) {
                r.lastIn = now;
                r.outFor[static_cast<std::size_t>(r.outs - 1)] = now - r.outAt[static_cast<std::size_t>(r.outs - 1)];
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

bool TrapWatcher::KnowsRhythm(std::uint64_t id) const {
    auto it = _traps.find(id);
    return it != _traps.end() && RowLength(it->second) > 0;
}

int TrapWatcher::RowLength(const Rhythm& r) {
    const int gaps = r.outs - 1;
    auto gap = [&](int i) { return r.outAt[static_cast<std::size_t>(i + 1)] - r.outAt[static_cast<std::size_t>(i)]; };
    for (int row = 1; row <= std::min(gaps, kLongestRow); ++row) {
        bool repeats = true;
        for (int i = row; i < gaps && repeats; ++i) repeats = std::fabs(gap(i) - gap(i - row)) <= kSameGap;
        // Each out of the row must have been seen going back, to know how long it stays.
        for (int i = std::max(0, r.outs - 1 - row); i < r.outs - 1 && repeats; ++i) repeats = r.outFor[static_cast<std::size_t>(i)] > 0;
        if (repeats) return row;
    }
    return 0;
}

TrapWatcher::Forecast TrapWatcher::FromRow(const Rhythm& r, int row, double when, double margin) {
    // The outs to come repeat the row: the gap after out n and its stay are those of out n
    // taken back by whole rows to one already seen whole (the last out is still under way
    // or has just ended).
    const int last = r.outs - 1;
    auto at = [&](int i) { return r.outAt[static_cast<std::size_t>(i)]; };
    auto stay = [&](int i) { return r.outFor[static_cast<std::size_t>(i)]; };
    // The gap after out n as seen a whole number of rows back (the gap after the last out is
    // still to come), and its stay (the last out's too, once it went back).
    auto gapLike = [&](int n) {
        while (n > last - 1) n -= row;
        return at(n + 1) - at(n);
    };
    const int lastWhole = stay(last) > 0 ? last : last - 1;
    auto stayLike = [&](int n) {
        while (n > lastWhole) n -= row;
        return stay(n);
    };
    double start = at(last);
    // The last out: as long as it stayed, or as the one a row back did (and so far, at least).
    double length = stay(last) > 0 ? stay(last) : std::max(stayLike(last), r.lastSeen - start);
    for (int n = last; n < last + 10000; ++n) {
        if (when <= start - margin) return Forecast::Safe;
        if (when < start + length + margin) return Forecast::Dangerous;
        start += gapLike(n);
        length = stayLike(n + 1);
    }
    return Forecast::Unknown;
}

TrapWatcher::Forecast TrapWatcher::At(std::uint64_t id, double when, double margin) const {
    auto it = _traps.find(id);
    if (it == _traps.end()) return Forecast::Unknown;
    const Rhythm& r = it->second;
    if (r.outs == 0) {
        // Never seen out: still if watched long enough, else unknown; a marking that warns
        // tells something is coming.
        if (r.dangerous || r.warning) return Forecast::Dangerous;
        return r.lastSeen - r.firstSeen >= kStillAfter ? Forecast::Safe : Forecast::Unknown;
    }
    const int row = RowLength(r);
    if (row == 0) {
        // Out once (or no rhythm found): gone its way once quiet a good while, else unknown.
        if (r.dangerous || r.warning) return Forecast::Dangerous;
        return r.lastIn >= 0 && r.lastSeen - r.lastIn >= kStillAfter ? Forecast::Safe : Forecast::Unknown;
    }
    return FromRow(r, row, when, margin);
}

} // namespace vz
