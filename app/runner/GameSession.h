#pragma once
// One run of the game: the platform services, the registered types, the content, the
// runtime, and the first scene. The headless runner and the window both start one.
#include "app/runner/RunObserver.h"
#include "app/runner/RunOptions.h"
#include "engine/scene/Runtime.h"

#include <fstream>
#include <memory>
#include <optional>
#include <string>

namespace vz {

class GameSession {
public:
    // Null with `error` set when the game cannot start (exit code 1).
    static std::unique_ptr<GameSession> Start(const RunOptions& options, std::string& error);
    ~GameSession();

    Runtime& GetRuntime() { return *_runtime; }
    RunObserver& Observer() { return _observer; }
    void Frame();
    const std::string& DataDir() const { return _dataDir; }

private:
    GameSession() = default;
    std::string _dataDir;
    std::ofstream _transcriptFile;
    RunObserver _observer;
    std::unique_ptr<Runtime> _runtime;
};

// Runs headless: the script, until the script quits or `until` seconds pass; prints the
// summary when asked. Returns the process exit code.
int RunHeadless(const RunOptions& options);

} // namespace vz
