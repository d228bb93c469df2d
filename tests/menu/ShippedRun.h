#pragma once
// The shipped game run headless in the test, as `vezer --headless` runs it: a data folder
// that outlives one run (so a second run is a restart), a script, a frame rate, and the
// transcript to read what the player was shown.
#include "app/runner/GameSession.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vz::test {

class ShippedRun {
public:
    ShippedRun();
    ~ShippedRun();
    ShippedRun(const ShippedRun&) = delete;
    ShippedRun& operator=(const ShippedRun&) = delete;

    // Starts (or restarts) the game on the same data folder; false with the reason logged.
    bool Start(const std::string& scriptText = "", int fps = 60);
    void Stop();
    // Runs frames, the script's commands at their times, up to `seconds` since this start.
    void RunUntil(double seconds);
    Runtime& GetRuntime() { return _session->GetRuntime(); }
    std::string Scene() { return GetRuntime().ActiveScene().name; }
    // The transcript lines of this start that contain every one of `parts`.
    std::vector<std::string> Lines(const std::vector<std::string>& parts) const;
    const std::string& Error() const { return _error; }

private:
    std::filesystem::path _dir;
    std::string _error;
    std::optional<Script> _script;
    std::unique_ptr<GameSession> _session;
};

} // namespace vz::test
