#include "game/GameTypes.h"

void RegisterGameTypes() {
    // Each subsystem adds its registration call here as it lands.
}
