#include "app/runner/GameSession.h"

#include "app/runner/ContentFolder.h"
#include "app/runner/Script.h"
#include "engine/EngineTypes.h"
#include "engine/content/Content.h"
#include "engine/input/Input.h"
#include "engine/scene/AppStart.h"
#include "game/GameTypes.h"
#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "platform/DataFolderLock.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "platform/Transcript.h"
#include "platform/sdk/StandIns.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace vz {

namespace {
// Headless runs start their wall clock here, so transcripts never depend on the day.
constexpr std::int64_t kSimulatedStartMicros = 1767268800LL * 1000000LL;   // 2026-01-01 12:00 UTC
} // namespace

std::unique_ptr<GameSession> GameSession::Start(const RunOptions& options, std::string& error, const SessionSetup& setup,
                                                const SessionStores& stores) {
    std::unique_ptr<GameSession> s(new GameSession());
    Log::SetConsole(!options.quiet);

    if (!options.transcript.empty()) {
        if (!s->_transcript.Open(options.transcript, "the transcript", error)) return nullptr;
        RunOutput* out = &s->_transcript;
        Transcript::SetWriter([out](std::string_view line) { out->WriteLine(line); });
    }

    // The content first: a start refused for its content leaves the data folder as it was.
    std::error_code ec;
    const ContentSearch found = FindContentFolder(options.contentDir, ExecutablePath());
    if (!found.Found()) {
        error = found.Error();
        return nullptr;
    }
    const std::string& contentDir = found.folder;
    RegisterEngineTypes();
    RegisterGameTypes();
    RegisterBuiltinScriptCommands();
    auto content = Content::FromFolder(contentDir);
    if (content->BuildSceneCount() == 0) {
        error = "the content at " + contentDir + " lists no scenes in build.json";
        return nullptr;
    }

    s->_dataDir = options.dataDir.empty() ? DefaultDataFolderPath() : options.dataDir;
    if (!s->TakeDataFolder(error)) return nullptr;
    Platform::SetPrefs(stores.prefs(s->_dataDir));
    Platform::SetFiles(stores.files(s->_dataDir));
    Platform::SetResources(OpenResources(contentDir));
    Platform::SetWallClock(std::make_unique<SimulatedWallClock>(LocalDateTime{kSimulatedStartMicros, 0}));
    Random::Seed(options.seed);

    s->_runtime = std::make_unique<Runtime>(std::move(content));
    s->_runtime->SetFrameClock(std::make_unique<SimulatedFrameClock>(1.0 / (options.fps > 0 ? options.fps : 60)));
    s->_runtime->GetTime().targetFrameRate = options.fps > 0 ? options.fps : 60;
    s->_observer.Attach(*s->_runtime);
    if (setup) setup(*s->_runtime);
    s->_scriptSpace = s->_runtime->GetInput().ScreenSize();

    // How the SDK stand-ins answer, for trying the failure paths (a resource of the content).
    sdk::StandIns::Configure();
    AppStart::RunAll();
    if (!s->_runtime->LoadScene(0)) {
        error = "the first scene cannot be loaded";
        return nullptr;
    }
    s->_runtime->ApplyPendingLoad();
    if (s->_runtime->ActiveScene().buildIndex != 0) {
        error = "the first scene failed to load";
        return nullptr;
    }
    return s;
}

// The folder is made when missing and locked for this game alone. A folder the game can read
// but not write is still taken: the store then plays on from what it holds.
bool GameSession::TakeDataFolder(std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::exists(_dataDir, ec) && !fs::is_directory(_dataDir, ec)) {
        error = "the data folder " + _dataDir + " is a file, not a folder";
        return false;
    }
    fs::create_directories(_dataDir, ec);
    if (!fs::is_directory(_dataDir, ec)) {
        error = "cannot make the data folder " + _dataDir + (ec ? ": " + ec.message() : std::string());
        return false;
    }
    _lock = DataFolderLock::Take(_dataDir, error);
    return _lock != nullptr;
}

GameSession::~GameSession() {
    if (_runtime) _runtime->Quit();
    _observer.Detach();
    _runtime.reset();
    Transcript::SetWriter({});
    std::string ignored;
    _transcript.Close(ignored);
    Platform::Reset();
}

bool GameSession::FinishTranscript(std::string& error) {
    Transcript::SetWriter({});
    return _transcript.Close(error);
}

int EndRun(GameSession& session, int code, const std::string& text, const std::string& summaryJsonPath,
           const std::string& summaryJson) {
    std::string error;
    bool whole = true;
    if (!text.empty() && !WriteStandardOutput(text, error)) {
        std::cerr << "vezer: " << error << "\n";
        whole = false;
    }
    if (!summaryJsonPath.empty() && !WriteOutputFile(summaryJsonPath, summaryJson, "the summary", error)) {
        std::cerr << "vezer: " << error << "\n";
        whole = false;
    }
    // The player's progress is the run's first output: what still waits for the disk gets a
    // last try, and what does not reach it fails the run.
    IPreferences& prefs = Platform::Prefs();
    prefs.WriteTogether([] {});
    if (const int unsaved = prefs.UnsavedChanges(); unsaved > 0) {
        std::cerr << "vezer: " << unsaved << " change" << (unsaved == 1 ? "" : "s")
                  << " of the progress could not be saved (the log tells why)\n";
        whole = false;
    }
    if (!session.FinishTranscript(error)) {
        std::cerr << "vezer: " << error << "\n";
        whole = false;
    }
    return whole ? code : 1;
}

void GameSession::Frame() { _runtime->Frame(); }

void RunFrames(GameSession& session, Script* script, double until, bool endWithScript) {
    Runtime& rt = session.GetRuntime();
    ScriptRun run{rt, session.ScriptSpace()};
    while (!run.quit && !rt.QuitRequested()) {
        if (script) script->RunDue(run, rt.GetTime().realTime);
        if (run.quit || rt.GetTime().realTime + 1e-9 >= until) break;
        session.Frame();
        if (script && script->Finished() && endWithScript) break;
    }
}

bool ReadScriptFile(const std::string& path, std::optional<Script>& script, std::string& error) {
    script.reset();
    if (path.empty()) return true;
    RegisterBuiltinScriptCommands();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the script " + path;
        return false;
    }
    // Read one byte past the bound at most: neither a huge file nor one without an end
    // (a device, a pipe) may take the memory.
    std::string text(kMaxScriptBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.bad()) {
        error = "cannot read the script " + path;
        return false;
    }
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxScriptBytes) {
        error = "the script " + path + " is larger than " + std::to_string(kMaxScriptBytes >> 20) +
                " MB; no script is that long, so it is refused";
        return false;
    }
    script = Script::Parse(text, std::filesystem::path(path).filename().string(), error);
    return script.has_value();
}

int RunHeadless(const RunOptions& options) {
    std::optional<Script> script;
    std::string error;
    if (!ReadScriptFile(options.scriptFile, script, error)) {
        std::cerr << "vezer: " << error << "\n";
        return 2;
    }
    auto wallStart = std::chrono::steady_clock::now();
    auto session = GameSession::Start(options, error);
    if (!session) {
        std::cerr << "vezer: " << error << "\n";
        return 1;
    }
    // A script without "quit" ends with its last command's frame.
    const double until = options.until >= 0 ? options.until : (script ? 1e12 : 10.0);
    RunFrames(*session, script ? &*script : nullptr, until, options.until < 0);
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    return EndRun(*session, 0, options.summary ? session->Observer().Summary(session->GetRuntime(), wall) : std::string());
}

} // namespace vz
