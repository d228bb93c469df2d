#pragma once
// The beetle: walks its patrol (TrapMovingOnGround), turning towards each point as it goes
// and pausing `TimeForNextPosition` at each; its legs run ("Walk") while it walks. It
// chitters ("Beety") as the room starts.
#include "game/traps/TrapMovingOnGround.h"

class TrapBeety final : public TrapMovingOnGround {
    VZ_TYPE(TrapBeety, TrapMovingOnGround)

protected:
    void OnBeforeFirstFrame() override;
    void Move() override;
};
