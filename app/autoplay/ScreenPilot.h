#pragma once
// Goes through the screens between the rooms by the screen table (ScreenTable.h), the shop
// and the wheel of fortune at the menu (ShopPilot.h, WheelPilot.h), and
// through full-screen advertisements: it waits them out and closes one that stays up
// after its countdown, as a person presses its close control.
#include "app/autoplay/BotEyes.h"
#include "app/autoplay/BotHands.h"
#include "app/autoplay/ScreenTable.h"
#include "app/autoplay/ShopPilot.h"
#include "app/autoplay/WheelPilot.h"

#include <map>
#include <string>
#include <string_view>

namespace vz {

class ScreenPilot {
public:
    ScreenPilot(BotEyes& eyes, BotHands& hands) : _eyes(eyes), _hands(hands), _shop(eyes, hands), _wheel(eyes, hands) {}
    // False when neither an advertisement nor a screen of the table is up.
    bool Step(double now);
    int AdsSeen() const { return _adsSeen; }
    // At the menu it would go shopping first (ShopPilot.h), or it is at the wheel (WheelPilot.h).
    bool Shopping(double now) const { return _shop.WouldShop(now) || _wheel.WouldSpin(); }
    const ShopPilot& Shop() const { return _shop; }
    const WheelPilot& Wheel() const { return _wheel; }

private:
    // How often each counted screen has come up in this scene (a retry reloads the scene
    // by the same name: the count goes on).
    void CountShowings();

    BotEyes& _eyes;
    BotHands& _hands;
    ShopPilot _shop;
    WheelPilot _wheel;
    const ScreenRow* _row = nullptr;   // the screen last pressed on
    std::size_t _choice = 0;           // its button tried now
    double _pressedAt = -1;            // the first press of the button tried now
    double _lastPress = -1;
    bool _adUp = false;
    double _adWatchedAt = -1;
    int _adsSeen = 0;
    std::string _scene;
    std::map<std::string_view, int> _showings;
    std::map<std::string_view, bool> _up;
    const ScreenRow* _givenUp = nullptr;   // a counted row that did nothing, at its showing …
    int _givenUpAt = 0;                    // … of this number
};

} // namespace vz
