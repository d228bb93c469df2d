// From the start of a vezer process to the first frame of the loading scene, from a fresh
// data folder: the executable and its libraries loaded, the types registered, the content
// read, the start-up scenes run on the simulated clock (their designed waits cost no wall
// time headless) and the loading scene's first frame; the process then ends at once, so
// its exit is counted too. The disk's own waits are left out (the data folder is in
// memory). Goal: at most 20 ms.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The loading scene comes up in the tenth frame (0.15 s of simulated time).
constexpr const char* kUntil = "0.16";

int Spawn(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void BM_ColdStart(benchmark::State& state) {
    const std::string vezer = std::string(VZ_BENCH_BIN_DIR) + "/vezer";
    // The data folder in memory where the machine has it: a fresh profile's first writes are
    // made durable (fsync), and on a busy disk those waits would swamp the figure.
    std::error_code ec;
    const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    const fs::path root = base / ("vezer-coldstart-" + std::to_string(::getpid()));
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path data = root / std::to_string(run++);
        state.ResumeTiming();
        if (Spawn({vezer, "--headless", "--quiet", "--until", kUntil, "--data-dir", data.string()}) != 0) {
            state.SkipWithError("vezer did not start");
            break;
        }
    }
    fs::remove_all(root, ec);
    state.SetLabel("fresh data folder in memory, to the loading scene's first frame");
}
BENCHMARK(BM_ColdStart)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
