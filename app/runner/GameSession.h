#pragma once
// One run of the game: the platform services, the registered types, the content, the
// runtime, and the first scene. The headless runner and the window both start one.
#include "app/runner/RunObserver.h"
#include "app/runner/RunOptions.h"
#include "app/runner/RunOutput.h"
#include "app/runner/Script.h"
#include "engine/scene/Runtime.h"
#include "platform/DataFolder.h"
#include "platform/DataFolderLock.h"
#include "platform/Preferences.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace vz {

// Called with the new runtime before the first scene is built: the window plugs in its
// clock, screen, display and sound here, so the first scene already runs with them.
using SessionSetup = std::function<void(Runtime&)>;

// Where a session keeps the player's preferences and files, opened on its data folder. The
// desktop's (DesktopStores: SQLite preferences, plain files) unless a front end brings its
// own; the page's live in the browser's storage (app/web).
struct SessionStores {
    std::function<std::unique_ptr<IPreferences>(const std::string& folder)> prefs;
    std::function<std::unique_ptr<IDataFolder>(const std::string& folder)> files;
};
SessionStores DesktopStores();

class GameSession {
public:
    // Null with `error` set when the game cannot start (exit code 1). The content is checked
    // before the data folder is touched, so a refused start leaves the folder as it was; a
    // data folder another running game holds is refused (one folder serves one game).
    static std::unique_ptr<GameSession> Start(const RunOptions& options, std::string& error, const SessionSetup& setup = {},
                                              const SessionStores& stores = DesktopStores());
    ~GameSession();

    Runtime& GetRuntime() { return *_runtime; }
    RunObserver& Observer() { return _observer; }
    void Frame();
    const std::string& DataDir() const { return _dataDir; }
    // The screen the run started with (1080 × 1920 headless; a picture's own size): the
    // space a script's taps are written in, whatever resolution a quality preset sets later.
    Vec2 ScriptSpace() const { return _scriptSpace; }
    // Ends the transcript; false with `error` set when it could not be written whole (the
    // run then ends with exit code 1).
    bool FinishTranscript(std::string& error);

private:
    GameSession() = default;
    bool TakeDataFolder(std::string& error);

    std::string _dataDir;
    Vec2 _scriptSpace{0.f};
    std::unique_ptr<DataFolderLock> _lock;   // released last, after the store has closed
    RunOutput _transcript;
    RunObserver _observer;
    std::unique_ptr<Runtime> _runtime;
};

// Prints the run's end on the standard output (`text`), and reports what could not be
// written of it, of the player's progress, of the transcript or of `summaryJson` (written
// atomically to `summaryJsonPath` when that is not empty). Returns `code`, or 1 when anything
// was lost.
int EndRun(GameSession& session, int code, const std::string& text, const std::string& summaryJsonPath = {},
           const std::string& summaryJson = {});

// Runs frames on the session's clock, each after the script's commands that are due (taps
// in the session's script space), until
// the script quits, the game quits or `until` seconds of real time have passed. With
// `endWithScript`, a script without "quit" ends the run with its last command's frame.
void RunFrames(GameSession& session, Script* script, double until, bool endWithScript);

// The longest script a run reads: hours of taps and presses take far less.
inline constexpr std::size_t kMaxScriptBytes = std::size_t{4} << 20;

// Reads the script file of --script (none when the path is empty); false with `error`
// set (exit code 2) when it cannot be read, is larger than kMaxScriptBytes or has a fault.
bool ReadScriptFile(const std::string& path, std::optional<Script>& script, std::string& error);

// Runs headless: the script, until the script quits or `until` seconds pass; prints the
// summary when asked. Returns the process exit code.
int RunHeadless(const RunOptions& options);

} // namespace vz
