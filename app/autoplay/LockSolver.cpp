#include "app/autoplay/LockSolver.h"

#include "engine/ui/UiSystem.h"
#include "game/puzzles/lock/LockManager.h"

#include <cmath>

namespace vz {

namespace {
// The paddle is over a target within about 16° of its middle; aim well inside.
constexpr float kAim = 7.f;
// A press takes a frame to be seen and the lock a moment to answer.
constexpr double kBetweenPresses = 0.25;

float Wrapped(float degrees) {
    degrees = std::fmod(degrees + 180.f, 360.f);
    if (degrees < 0.f) degrees += 360.f;
    return degrees - 180.f;
}
} // namespace

bool LockSolver::Step(double now) {
    const auto lock = _eyes.Lock();
    if (!lock) {
        _lastAngle.reset();
        return false;
    }
    // Press on the lock's face, away from the skip button.
    std::optional<Vec2> face;
    if (const LockManager* manager = LockManager::Instance.Get()) face = UiSystem::ScreenCenterOf(manager->Object());
    if (!face) return true;
    const float sweep = _lastAngle ? Wrapped(lock->paddleAngle - *_lastAngle) : 0.f;
    _lastAngle = lock->paddleAngle;
    if (_lastPress >= 0 && now - _lastPress < kBetweenPresses) return true;
    if (!lock->started) {
        if (lock->targetAngle) {
            _hands.Tap(*face);
            _lastPress = now;
        }
        return true;
    }
    if (!lock->targetAngle) return true;
    // Where the paddle will be when the press is seen: one more frame of its sweep.
    if (std::fabs(Wrapped(lock->paddleAngle + sweep - *lock->targetAngle)) < kAim) {
        _hands.Tap(*face);
        _lastPress = now;
    }
    return true;
}

} // namespace vz
