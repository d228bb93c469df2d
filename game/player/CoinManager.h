#pragma once
// The room's coin manager: places the coins along a scene's path and keeps the room's
// count. Only what the room's screens call on it is here so far; the placement and the
// pick-up come with the coins.
#include "engine/scene/Behaviour.h"

class CoinManager final : public vz::Behaviour {
    VZ_TYPE(CoinManager, vz::Behaviour)
public:
    static inline vz::Ref<CoinManager> Instance;

    // The room's coin count back to the last kept value (a retry, a defeat).
    void SetPlayerCoinsPerLevel() {}
    // The room's kept coin count (what the level-completed screen pays).
    int CoinsThisRoom() const { return 0; }
};
