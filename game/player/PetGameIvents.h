#pragma once
// The pets' small event hub (same rules as the game's other hubs).
#include "engine/core/Event.h"

class PetGameIvents {
    // Subscribe-only outside the hub: its On… operations raise them.
    template <class... A> using Event = vz::OwnedEvent<PetGameIvents, A...>;

public:
    static inline Event<> ResetIndexForBirdFlyPositions{"PetGameIvents", "ResetIndexForBirdFlyPositions"};
    static void OnResetIndexForBirdFlyPositions() { ResetIndexForBirdFlyPositions.Raise(); }
};
