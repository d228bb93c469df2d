/*
 * Runs the game headless from a temporary folder, created in the constructor and removed in the
 * destructor. Start ends any earlier session and parses the script before it builds a new one.
 * RunUntil needs a Start that returned true, and Lines reads the transcript from disk afresh on
 * each call.
 */
#include "menu/ShippedRun.h"

#include "app/runner/RunOptions.h"
#include "app/runner/Script.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace vz::test {

ShippedRun::ShippedRun() {
    // mkdtemp writes the chosen name over the X's, so the pattern must be a mutable string.
    std::string pattern = (std::filesystem::temp_directory_path() / "vezer-menu-XXXXXX").string();
    if (const char* dir = mkdtemp(pattern.data())) _dir = dir;
}

ShippedRun::~ShippedRun() {
    // The session ends before its folder goes. The error code lets a failed removal pass without
    // throwing out of the destructor.
    Stop();
    std::error_code ec;
    if (!_dir.empty()) std::filesystem::remove_all(_dir, ec);
}

bool ShippedRun::Start(const std::string& scriptText, int fps) {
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

void ShippedRun::Stop() { _session.reset(); }

void ShippedRun::RunUntil(double seconds) { RunFrames(*_session, _script ? &*_script : nullptr, seconds, false); }

std::vector<std::string> ShippedRun::Lines(const std::vector<std::string>& parts) const {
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
