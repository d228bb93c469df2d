#pragma once
// The pets' small event hub (same rules as the game's other hubs).
#include "engine/core/Event.h"

class PetGameIvents {
public:
    static inline vz::Event<> ResetIndexForBirdFlyPositions{"PetGameIvents", "ResetIndexForBirdFlyPositions"};
    static void OnResetIndexForBirdFlyPositions() { ResetIndexForBirdFlyPositions.Raise(); }
};
