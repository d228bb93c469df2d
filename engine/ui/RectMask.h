#pragma once
// Clips its subtree to its own rectangle: what lies outside is neither drawn nor hit (a
// scroll view's viewport carries one, so items scrolled out of view take no taps).
#include "engine/scene/Behaviour.h"

namespace vz {

class RectMask final : public Behaviour {
    VZ_TYPE(RectMask, Behaviour)
};

} // namespace vz
