#include "crash/CrashChild.h"

#include <csignal>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace vz::crash {

namespace {

std::string Vezer() { return std::string(VZ_TEST_BIN_DIR) + "/vezer"; }

} // namespace

// The autoplay bot plays as a person would, from wherever the data folder stands: a playing
// run wins kRoomsPerRun rooms; a probe runs until the bot has started the next room (at a
// menu that offers the wheel of fortune it spins first).
std::vector<std::string> ChildCommand(const ChildRun& run) {
    std::vector<std::string> args = {Vezer(), "--headless", "--autoplay", "--quiet", "--seed", std::to_string(run.seed),
                                     "--data-dir", run.dataDir};
    if (!run.transcript.empty()) args.insert(args.end(), {"--transcript", run.transcript});
    if (run.purpose == ChildPurpose::Probe) args.insert(args.end(), {"--rooms", "1", "--until", "45"});
    else args.insert(args.end(), {"--rooms", std::to_string(kRoomsPerRun)});
    return args;
}

Child::Child(const ChildRun& run) {
    const std::vector<std::string> args = ChildCommand(run);
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    if (run.fileSizeLimit) {
        // The limit must be set in the child before it runs the game: fork, limit, exec.
        const pid_t pid = fork();
        if (pid < 0) throw std::runtime_error("cannot start " + args[0]);
        if (pid == 0) {
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
            signal(SIGXFSZ, SIG_IGN);   // kept through exec: a write past the limit fails, as on a full disk
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = static_cast<rlim_t>(*run.fileSizeLimit);
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(126);
            execv(argv[0], argv.data());
            _exit(127);
        }
        _pid = pid;
        return;
    }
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
    // With WNOHANG waitpid returns 0 while the child still runs, which counts as not reaped.
    const pid_t r = waitpid(_pid, &status, block ? 0 : WNOHANG);
    if (r != _pid) return false;
    _done = true;
    // A child ended by a signal has no exit code, so it keeps -1.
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
        // Sleeps at most 500 µs at a time and shortens the last step to the time left: a delay of
        // 1200 µs takes steps of about 500, 500 and 200.
        std::this_thread::sleep_for(std::min<std::chrono::microseconds>(std::chrono::microseconds(500),
                                                                         std::chrono::duration_cast<std::chrono::microseconds>(end - std::chrono::steady_clock::now())));
    }
    // A last look before the kill, so a child that ended during the final sleep keeps its exit
    // code and is not counted as killed.
    if (Reap(false)) return false;
    kill(_pid, SIGKILL);
    Reap(true);
    return true;
}

} // namespace vz::crash
