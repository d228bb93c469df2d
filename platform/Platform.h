#pragma once
// The platform services of a run, installed by the app (or a test) before the game starts.
#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "platform/Preferences.h"
#include "platform/Resources.h"

#include <memory>

namespace vz {

class Platform {
public:
    static IPreferences& Prefs();
    static IDataFolder& Files();
    static IResources& Resources();
    static IWallClock& WallClock();
    static const char* AppVersion();

    static void SetPrefs(std::unique_ptr<IPreferences> prefs);
    static void SetFiles(std::unique_ptr<IDataFolder> files);
    static void SetResources(std::unique_ptr<IResources> resources);
    static void SetWallClock(std::unique_ptr<IWallClock> clock);

    // Memory stand-ins for everything (tests): fresh store, empty folder, no resources,
    // a simulated wall clock at 2026-01-01 12:00 UTC+0.
    static void UseMemoryStandIns();
    static void Reset();
};

} // namespace vz
