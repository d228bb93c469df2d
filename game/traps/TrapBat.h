#pragma once
// The bat: flies to and fro across the room (TrapFlying), hurting on contact; it squeaks
// ("Bat") as the room starts.
#include "game/traps/TrapFlying.h"

class TrapBat final : public TrapFlying {
    VZ_TYPE(TrapBat, TrapFlying)
};
