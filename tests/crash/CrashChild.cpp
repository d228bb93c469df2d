#include "crash/CrashChild.h"

#include <fmt/format.h>

#include <csignal>
#include <fstream>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace vz::crash {

namespace {

std::string Vezer() { return std::string(VZ_TEST_BIN_DIR) + "/vezer"; }

// The scripted driver: the first start's terms and benchmark count as done; from the menu
// the play button starts the room the stored progress names (pressed once the menu has
// faded in); a room is passed by the room-advance rule and paid for. A probe only starts
// the next room.
std::string DriverScript(const ChildRun& run) {
    std::string script = "0 pref BenchmarkQualitySet int 2\n";
    if (run.purpose == ChildPurpose::Probe)
        return script + "4 call Sequencing LoadMenuScene\n4.8 call MenuCanvas OnPlayGameButtonClick\n6.5 quit\n";
    int coins = run.storedCoins;
    double t = 4;
    for (int room = 0; room < kRoomsPerRun; ++room, t += 3) {
        coins += 25;
        script += fmt::format("{} call Sequencing LoadMenuScene\n{} call MenuCanvas OnPlayGameButtonClick\n", t, t + 0.8);
        script += fmt::format("{} call Sequencing AdvanceRoom\n{} pref CoinsCollected int {}\n", t + 2, t + 2, coins);
    }
    return script + fmt::format("{} quit\n", t);
}

} // namespace

std::vector<std::string> ChildCommand(const ChildRun& run) {
    const std::string script = run.workDir + (run.purpose == ChildPurpose::Probe ? "/probe.txt" : "/play.txt");
    std::ofstream(script, std::ios::binary | std::ios::trunc) << DriverScript(run);
    return {Vezer(), "--headless", "--quiet", "--seed", std::to_string(run.seed), "--data-dir", run.dataDir,
            "--script", script, "--transcript", run.transcript};
}

Child::Child(const ChildRun& run) {
    const std::vector<std::string> args = ChildCommand(run);
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's console goes nowhere: the transcript tells what it did.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::runtime_error("cannot start " + args[0]);
    _pid = pid;
}

Child::~Child() {
    if (!_done && _pid > 0) {
        kill(_pid, SIGKILL);
        Reap(true);
    }
}

bool Child::Reap(bool block) {
    if (_done) return true;
    int status = 0;
    const pid_t r = waitpid(_pid, &status, block ? 0 : WNOHANG);
    if (r != _pid) return false;
    _done = true;
    _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return true;
}

bool Child::WaitFor(std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (Reap(false)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    kill(_pid, SIGKILL);
    Reap(true);
    return false;
}

bool Child::KillAfter(std::chrono::microseconds delay) {
    const auto end = std::chrono::steady_clock::now() + delay;
    while (std::chrono::steady_clock::now() < end) {
        if (Reap(false)) return false;
        std::this_thread::sleep_for(std::min<std::chrono::microseconds>(std::chrono::microseconds(500),
                                                                         std::chrono::duration_cast<std::chrono::microseconds>(end - std::chrono::steady_clock::now())));
    }
    if (Reap(false)) return false;
    kill(_pid, SIGKILL);
    Reap(true);
    return true;
}

} // namespace vz::crash
