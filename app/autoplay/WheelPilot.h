#pragma once
// The bot at the wheel of fortune. At the menu it opens the wheel when the WHEEL button
// shows no countdown (a free spin waits), and — once a menu visit, when it is not going
// shopping — to try a spin for an ad. At the wheel it presses SPIN when the spin is free (no
// ad mark on the button), or for its one ad spin of the visit; the celebration of the win is
// claimed from the screen table; then it closes the wheel. What each spin paid is read off
// the celebration that follows it ("NEW PET", "NEW Skin", or the coins on the coin-reward
// screen). Everything goes by what is on the screen and by touches at its points.
#include "app/autoplay/AutoplaySummary.h"
#include "app/autoplay/BotEyes.h"
#include "app/autoplay/BotHands.h"

#include <optional>
#include <string>
#include <vector>

namespace vz {

class WheelPilot {
public:
    WheelPilot(BotEyes& eyes, BotHands& hands) : _eyes(eyes), _hands(hands) {}
    // At the menu (`menuShown`: the menu or the wheel is the screen on top) or at the wheel:
    // one look and at most one press. `shopping`: the bot would rather go shopping now.
    // False when there is nothing for it to do.
    bool Step(double now, bool menuShown, bool shopping);
    // Whether it would go to the wheel or is at it now.
    bool WouldSpin() const;
    // Every look, whatever is on top: a celebration of the spin pressed last tells what it paid.
    void Look();
    const std::vector<Spin>& Spins() const { return _spins; }
    double LastPress() const { return _lastPress; }
    void NotePress(double at) { _lastPress = at; }
    // An advertisement is up: the time it takes does not count against a spin it pays for.
    void AdUp(double now) {
        if (_awaiting) _spinPressedAt = now;
    }

private:
    bool Press(std::string_view path, double now);
    bool FreeSpinWaits() const;

    BotEyes& _eyes;
    BotHands& _hands;
    std::vector<Spin> _spins;
    double _lastPress = -1;
    double _visit = -1;           // the menu's load time of this visit
    bool _adTried = false;        // this visit's ad spin was tried
    bool _spunThisVisit = false;  // a free spin was taken at this visit
    std::optional<bool> _awaiting; // a spin pressed and not paid yet: was it free?
    double _spinPressedAt = -1;
    double _menuSince = -1;        // the menu has been on top since then (-1: it is not)
};

} // namespace vz
