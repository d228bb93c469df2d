// Preferences store costs: the game reads settings every frame from the cache and writes
// progress as it happens, each write durable before the call returns.
#include <benchmark/benchmark.h>

#include "platform/Log.h"
#include "platform/Preferences.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// A fresh folder next to the system's temporary files (same disk as a real data folder
// here), removed when the benchmark ends.
class BenchFolder {
public:
    BenchFolder() {
        std::string pattern = (fs::temp_directory_path() / "vezer-prefs-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) _path = pattern;
    }
    ~BenchFolder() {
        std::error_code ec;
        if (!_path.empty()) fs::remove_all(_path, ec);
    }
    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

// The store holds about as many keys as a player's save does.
void FillLikeASave(vz::IPreferences& prefs) {
    for (int i = 0; i < 40; ++i) prefs.SetInt("VillageButton_" + std::to_string(i), i % 2);
    prefs.SetInt("CoinsCollected", 1250);
    prefs.SetString("InstallVersion", "0.1.0");
    prefs.SetFloat("ResolutionWidth", 1080.f);
}

void BM_PrefsGetInt(benchmark::State& state) {
    vz::Log::SetConsole(false);
    BenchFolder folder;
    auto prefs = vz::OpenSqlitePreferences(folder.Path());
    FillLikeASave(*prefs);
    for (auto _ : state) benchmark::DoNotOptimize(prefs->GetInt("CoinsCollected", 0));
}
BENCHMARK(BM_PrefsGetInt);

void BM_PrefsSetInt(benchmark::State& state) {
    vz::Log::SetConsole(false);
    BenchFolder folder;
    auto prefs = vz::OpenSqlitePreferences(folder.Path());
    FillLikeASave(*prefs);
    int coins = 0;
    // A new value every time: writing the value already stored costs nothing.
    for (auto _ : state) prefs->SetInt("CoinsCollected", ++coins);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PrefsSetInt)->Unit(benchmark::kMicrosecond);

} // namespace
