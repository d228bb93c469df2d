#pragma once
// The shipped game run headless in the test, as `vezer --headless` runs it: a data folder
// that outlives one run (so a second run is a restart), a script, a frame rate, and the
// transcript to read what the player was shown.
#include "app/runner/GameSession.h"
#include "app/runner/RunOptions.h"
#include "app/runner/Script.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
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
    // The data folder every start of this run plays on.
    std::filesystem::path DataFolder() const { return _dir / "data"; }

private:
    std::filesystem::path _dir;
    std::string _error;
    std::optional<Script> _script;
    std::unique_ptr<GameSession> _session;
};

inline ShippedRun::ShippedRun() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vezer-menu-XXXXXX").string();
    if (const char* dir = mkdtemp(pattern.data())) _dir = dir;
}

inline ShippedRun::~ShippedRun() {
    Stop();
    std::error_code ec;
    if (!_dir.empty()) std::filesystem::remove_all(_dir, ec);
}

inline bool ShippedRun::Start(const std::string& scriptText, int fps) {
    Stop();
    _script.reset();
    if (!scriptText.empty()) {
        RegisterBuiltinScriptCommands();
        _script = Script::Parse(scriptText, "test-script", _error);
        if (!_script) return false;
    }
    RunOptions options;
    options.headless = true;
    options.contentDir = VZ_TEST_CONTENT_DIR;
    options.dataDir = (_dir / "data").string();
    options.transcript = (_dir / "transcript.jsonl").string();
    options.fps = fps;
    options.quiet = true;
    _session = GameSession::Start(options, _error);
    return _session != nullptr;
}

inline void ShippedRun::Stop() { _session.reset(); }

inline void ShippedRun::RunUntil(double seconds) { RunFrames(*_session, _script ? &*_script : nullptr, seconds, false); }

inline std::vector<std::string> ShippedRun::Lines(const std::vector<std::string>& parts) const {
    std::ifstream in(_dir / "transcript.jsonl");
    std::vector<std::string> out;
    std::string line;
    while (std::getline(in, line)) {
        bool all = true;
        for (const auto& p : parts) all = all && line.find(p) != std::string::npos;
        if (all) out.push_back(line);
    }
    return out;
}

} // namespace vz::test
