#pragma once
#include "engine/core/Enum.h"

// What the player answered in a native pop-up.
VZ_ENUM_CLASS(DialogResponse, Ok, No, Closed, Rated)
