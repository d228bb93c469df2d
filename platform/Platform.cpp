#include "platform/Platform.h"

#include "platform/Version.h"

namespace vz {
namespace {

// 2026-01-01 12:00 UTC, the fixed start of every test and headless run's wall clock.
constexpr std::int64_t kStandInStartMicros = 1'767'268'800LL * 1'000'000LL;

struct Services {
    std::unique_ptr<IPreferences> prefs;
    std::unique_ptr<IDataFolder> files;
    std::unique_ptr<IResources> resources;
    std::unique_ptr<IWallClock> wallClock;
};

Services& Current() {
    static Services services;
    return services;
}

template <class T, class Make>
T& OrStandIn(std::unique_ptr<T>& slot, Make make) {
    if (!slot) slot = make();
    return *slot;
}

std::unique_ptr<IWallClock> MakeStandInClock() {
    return std::make_unique<SimulatedWallClock>(LocalDateTime{kStandInStartMicros, 0});
}

} // namespace

// A service asked for before the app installed one gets a memory stand-in, so early code
// and tests never reach a missing service.
IPreferences& Platform::Prefs() { return OrStandIn(Current().prefs, MakeMemoryPreferences); }
IDataFolder& Platform::Files() { return OrStandIn(Current().files, MakeMemoryDataFolder); }
IResources& Platform::Resources() {
    return OrStandIn(Current().resources, [] { return std::make_unique<MemoryResources>(); });
}
IWallClock& Platform::WallClock() { return OrStandIn(Current().wallClock, MakeStandInClock); }
const char* Platform::AppVersion() { return kAppVersion; }

void Platform::SetPrefs(std::unique_ptr<IPreferences> prefs) { Current().prefs = std::move(prefs); }
void Platform::SetFiles(std::unique_ptr<IDataFolder> files) { Current().files = std::move(files); }
void Platform::SetResources(std::unique_ptr<IResources> resources) { Current().resources = std::move(resources); }
void Platform::SetWallClock(std::unique_ptr<IWallClock> clock) { Current().wallClock = std::move(clock); }

void Platform::UseMemoryStandIns() {
    SetPrefs(MakeMemoryPreferences());
    SetFiles(MakeMemoryDataFolder());
    SetResources(std::make_unique<MemoryResources>());
    SetWallClock(MakeStandInClock());
}

void Platform::Reset() { Current() = Services{}; }

} // namespace vz
