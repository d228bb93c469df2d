#pragma once
// Mends the pipe board: taps a piece that does not join its neighbours, one tap at a time,
// and lets each turn finish before the next.
#include "app/autoplay/BotEyes.h"
#include "app/autoplay/BotHands.h"

namespace vz {

class PipeSolver {
public:
    PipeSolver(BotEyes& eyes, BotHands& hands) : _eyes(eyes), _hands(hands) {}
    // False when no pipe board is on the screen.
    bool Step(double now);

private:
    BotEyes& _eyes;
    BotHands& _hands;
    double _lastTap = -1;
};

} // namespace vz
