#pragma once
// Opens the lock: a first press starts the paddle, then a press whenever the paddle will
// be over the target in the frame the press is seen.
#include "app/autoplay/BotEyes.h"
#include "app/autoplay/BotHands.h"

namespace vz {

class LockSolver {
public:
    LockSolver(BotEyes& eyes, BotHands& hands) : _eyes(eyes), _hands(hands) {}
    // False when no lock is on the screen.
    bool Step(double now);

private:
    BotEyes& _eyes;
    BotHands& _hands;
    std::optional<float> _lastAngle;
    double _lastPress = -1;
};

} // namespace vz
