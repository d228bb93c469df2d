#pragma once
// The autoplay bot's hands: one finger that walks the heroine (down, held, up) and taps for
// buttons and puzzles, fed into the runtime's input exactly as a person's touches are.
// Whatever is fed now is seen by the game at the start of the next frame.
#include "engine/core/Math.h"

namespace vz {

class Runtime;

class BotHands {
public:
    explicit BotHands(Runtime& runtime) : _runtime(runtime) {}

    // Puts the walking finger down at `at` (nothing when it is down already).
    void Hold(Vec2 at);
    // Lifts the walking finger (nothing when it is up).
    void Release();
    bool Holding() const { return _holding; }
    // Down now, up in the next frame, with a finger that is not on the screen.
    void Tap(Vec2 at);
    int Taps() const { return _taps; }

private:
    Runtime& _runtime;
    bool _holding = false;
    Vec2 _heldAt{0.f};
    int _taps = 0;
};

} // namespace vz
