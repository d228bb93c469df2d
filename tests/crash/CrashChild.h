#pragma once
// The game as the crash test starts it: a headless vezer in a child process on one data
// folder, started, killed with SIGKILL or waited for. ChildCommand is the one place that
// says what the child runs.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vz::crash {

// What a child run is for: a playing run (it makes progress and earns coins until it is
// killed or done), or a probe that only starts the next room and ends.
enum class ChildPurpose { Play, Probe };

struct ChildRun {
    std::string dataDir;
    std::string transcript;   // file the child writes its transcript to (none when empty)
    std::uint64_t seed = 7;
    ChildPurpose purpose = ChildPurpose::Play;
    // No file of the child may grow past this many bytes: a full disk, without mounting one.
    std::optional<std::uint64_t> fileSizeLimit;
};

// The child's arguments (argv[0] is the vezer executable).
std::vector<std::string> ChildCommand(const ChildRun& run);

// Rooms a playing run wins before it ends on its own.
inline constexpr int kRoomsPerRun = 3;
inline constexpr int kBotWon = 0;
inline constexpr int kBotOutOfTime = 3;
inline constexpr int kProgressNotSaved = 1;   // rooms won on the screen, but the store could not save

class Child {
public:
    explicit Child(const ChildRun& run);
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // Waits up to `limit` for the child to end on its own; false when it had to be killed.
    bool WaitFor(std::chrono::milliseconds limit);
    // Waits `delay`; kills the child with SIGKILL if it is still running then. True when
    // the kill came before the child ended.
    bool KillAfter(std::chrono::microseconds delay);
    // The exit code of a child that ended on its own; −1 when it was killed. The autoplay
    // ends with 0 when it won every room asked for, 3 when its time ran out first.
    int ExitCode() const { return _exitCode; }

private:
    bool Reap(bool block);
    int _pid = -1;
    int _exitCode = -1;
    bool _done = false;
};

} // namespace vz::crash
