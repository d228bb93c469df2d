#pragma once
// Events that matter wherever the player is (the coin total reaches the menu's display).
#include "engine/core/Event.h"

class AllTimeEvents {
    // Subscribe-only outside the hub: its On… operations raise them.
    template <class... A> using Event = vz::OwnedEvent<AllTimeEvents, A...>;

public:
    static inline Event<int> ChangingAmountOfCoins{"AllTimeEvents", "ChangingAmountOfCoins"};
    static void OnChangingAmountOfCoins(int coinAmount) { ChangingAmountOfCoins.Raise(coinAmount); }
};
