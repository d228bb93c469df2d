#pragma once
// The walking finger as the bot's skill moves it: each decision (down, up, a tap) reaches
// the screen after the bot's reaction delay, in the order decided. With the perfect skill
// the delay is 0 and every decision is carried out at once.
#include "app/autoplay/BotHands.h"
#include "app/autoplay/BotSkill.h"

#include <deque>

namespace vz {

class WalkingFinger {
public:
    WalkingFinger(BotHands& hands, BotReflexes& reflexes) : _hands(hands), _reflexes(reflexes) {}

    void Hold(Vec2 at, double now);
    void Release(double now);
    void Tap(Vec2 at, double now);
    // Carries out what has come due by `now` (game seconds).
    void Update(double now);
    // Lifts the finger now and drops what was still to come (a screen came up, a new scene).
    void ReleaseNow();
    // A decision is still on its way to the screen.
    bool Busy() const { return !_pending.empty(); }
    // The seconds the bot counts on between deciding and the finger's move.
    double ExpectedDelay() const { return _reflexes.ExpectedDelay(); }

private:
    enum class Act { Hold, Release, Tap };
    struct Pending {
        Act act;
        Vec2 at;
        double due;
    };
    void Queue(Act act, Vec2 at, double now);
    void Carry(const Pending& p);

    BotHands& _hands;
    BotReflexes& _reflexes;
    std::deque<Pending> _pending;
};

} // namespace vz
