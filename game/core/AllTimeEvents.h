#pragma once
// Events that matter wherever the player is (the coin total reaches the menu's display).
#include "engine/core/Event.h"

class AllTimeEvents {
public:
    static inline vz::Event<int> ChangingAmountOfCoins{"AllTimeEvents", "ChangingAmountOfCoins"};
    static void OnChangingAmountOfCoins(int coinAmount) { ChangingAmountOfCoins.Raise(coinAmount); }
};
