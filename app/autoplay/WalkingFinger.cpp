/*
 * Puts a reaction delay between deciding on a touch and carrying it out. Queue gives each act a
 * due time, Update hands the due ones to the hands in order, and ReleaseNow skips the wait.
 */
#include "app/autoplay/WalkingFinger.h"

#include <algorithm>

namespace vz {

void WalkingFinger::Queue(Act act, Vec2 at, double now) {
    const double delay = _reflexes.NextDelay();
    // One hand: a decision never overtakes the one before it.
    const double due = std::max(now + delay, _pending.empty() ? now : _pending.back().due);
    // With an act due at 10.3, one decided at 10.1 with a delay of 0.1 also waits until 10.3.
    if (delay <= 0.0 && _pending.empty()) {
        Carry({act, at, due});
        return;
    }
    _pending.push_back({act, at, due});
}

void WalkingFinger::Carry(const Pending& p) {
    switch (p.act) {
        case Act::Hold: _hands.Hold(p.at); break;
        case Act::Release: _hands.Release(); break;
        case Act::Tap: _hands.Tap(p.at); break;
    }
}

void WalkingFinger::Hold(Vec2 at, double now) { Queue(Act::Hold, at, now); }
void WalkingFinger::Release(double now) { Queue(Act::Release, {}, now); }
void WalkingFinger::Tap(Vec2 at, double now) { Queue(Act::Tap, at, now); }

void WalkingFinger::Update(double now) {
    while (!_pending.empty() && _pending.front().due <= now + 1e-9) {
        const Pending p = _pending.front();
        _pending.pop_front();
        Carry(p);
    }
}

void WalkingFinger::ReleaseNow() {
    // Dropped first, or a waiting hold would press again after the release.
    _pending.clear();
    _hands.Release();
}

} // namespace vz
