#pragma once
// What a trap's danger marking shows: SAFE (nothing will hurt before a warning), WARNING
// (it is about to strike: step off its ground or stay off it) and DANGEROUS (it hurts).
#include "engine/core/Enum.h"

VZ_ENUM_CLASS(TrapPhase, SAFE, WARNING, DANGEROUS)
