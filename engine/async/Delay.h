#pragma once
// A task that completes once `realSeconds` of real time have passed: it runs on while the
// game is paused (time scale 0). It is completed by the main-thread pump of the first
// frame whose real time reaches it, so a delay of 0 completes at the next frame. Main
// thread only; without a running game it is canceled at once (logged).
#include "engine/async/Task.h"

namespace vz {

Task<void> Delay(double realSeconds);

} // namespace vz
