#pragma once
// The bot in the shop. At the menu it opens the shop when its wallet (the counter a person
// sees) holds the price of the next thing it saves for — a pet, then a skin, by turns, pets
// first; a price not seen yet makes it look once. In the shop it shows that kind's tab,
// reads the price on the unlock button and its wallet, buys the next locked item when the
// coins allow (the celebration that follows is claimed from the screen table), then chooses
// the new item by pressing its button (dragging the grid up when it is out of view), and
// closes the shop. Everything goes by what is on the screen and by touches at its points.
// A menu just come up is looked at for a moment (its counter shows the balance by then)
// before the bot decides.
#include "app/autoplay/AutoplaySummary.h"
#include "app/autoplay/BotEyes.h"
#include "app/autoplay/BotHands.h"

#include <optional>
#include <string>
#include <vector>

namespace vz {

class Runtime;

class ShopPilot {
public:
    ShopPilot(BotEyes& eyes, BotHands& hands) : _eyes(eyes), _hands(hands) {}
    // At the menu (`menuShown`: the menu is the screen on top) or in the shop: one look and
    // at most one press. False when there is nothing for it to do.
    bool Step(double now, bool menuShown);
    // Whether it would go shopping now: the shop is open, or the menu is up and the bot is
    // still looking at it, or the wallet holds the price it saves for.
    bool WouldShop(double now) const;
    double LastPress() const { return _lastPress; }
    // A press of the screen table's (the celebration's claim): the next press waits as after its own.
    void NotePress(double at) { _lastPress = at; }
    const std::vector<Purchase>& Purchases() const { return _purchases; }

private:
    enum Kind { Skin = 0, Pet = 1 };
    bool ShopStep(double now);
    bool MenuStep(double now);
    Kind Wanted() const;
    // The SHOP button takes a press that opens the shop (no padlock on it).
    bool ShopUnlocked() const;
    bool Press(std::string_view path, double now);
    // The screen's text at `path` read as a whole number.
    std::optional<int> Number(std::string_view path) const;
    std::string Read(std::string_view path) const;
    // The item buttons of a kind's grid, in order.
    std::vector<SceneObject*> Buttons(Kind kind) const;
    bool DragGridUp(Kind kind, double now);

    BotEyes& _eyes;
    BotHands& _hands;
    std::optional<int> _price[2];
    bool _soldOut[2] = {false, false};
    int _bought[2] = {0, 0};
    int _choosing = -1;            // the kind whose newest item is to be chosen
    int _closedAtWallet = -1;      // the shop was left at this balance with nothing bought
    double _menuSince = -1;        // the menu has been on top since then (-1: it is not)
    double _lastPress = -1;
    int _dragFrame = -1;           // a drag of the grid under way (its frame), else -1
    Vec2 _dragAt{0.f};
    std::vector<Purchase> _purchases;
};

} // namespace vz
