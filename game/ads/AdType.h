#pragma once
// The two formats of the game's ads, stored by number: REWARDED = 0, INTERSTITIAL = 1.
#include "engine/core/Enum.h"

VZ_ENUM_CLASS(AdType, REWARDED, INTERSTITIAL)
