/*
 * Gathers the registration functions of the game's separate areas behind one call, which runs them
 * one after another in a fixed order, core types first.
 */
#include "game/GameTypes.h"

#include "game/ads/AdsTypes.h"
#include "game/audio_quality/AudioQualityTypes.h"
#include "game/core/CoreTypes.h"
#include "game/ingame_ui/InGameUiTypes.h"
#include "game/menu/MenuTypes.h"
#include "game/player/PlayerTypes.h"
#include "game/player/camera/PlayerCameraTypes.h"
#include "game/puzzles/PuzzlesTypes.h"
#include "game/traps/TrapTypes.h"
#include "game/services/ServicesTypes.h"
#include "game/shared/SharedTypes.h"
#include "game/village/VillageTypes.h"

void RegisterGameTypes() {
    static bool done = false;
    if (done) return;
    // Set before the calls below, so a second call, even one made while they are still running,
    // returns at once instead of registering the types again.
    done = true;
    RegisterCoreTypes();
    RegisterSharedTypes();
    RegisterAudioQualityTypes();
    RegisterMenuTypes();
    RegisterPlayerTypes();
    RegisterPlayerCameraTypes();
    RegisterInGameUiTypes();
    RegisterVillageTypes();
    RegisterTrapTypes();
    RegisterServicesTypes();
    RegisterAdsTypes();
    RegisterPuzzlesTypes();
}
