#include "app/autoplay/PipeSolver.h"

namespace vz {

namespace {
// A person's pace between two taps.
constexpr double kBetweenTaps = 0.15;
} // namespace

bool PipeSolver::Step(double now) {
    if (!_eyes.PipeBoardShown()) return false;
    if (_lastTap >= 0 && now - _lastTap < kBetweenTaps) return true;
    const std::vector<Vec2> wrong = _eyes.WrongPipes();
    if (wrong.empty()) return true;
    _hands.Tap(wrong.front());
    _lastTap = now;
    return true;
}

} // namespace vz
