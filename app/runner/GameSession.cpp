#include "app/runner/GameSession.h"

#include "app/runner/ContentFolder.h"
#include "app/runner/Script.h"
#include "engine/EngineTypes.h"
#include "engine/content/Content.h"
#include "engine/scene/AppStart.h"
#include "game/GameTypes.h"
#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "platform/Transcript.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <sstream>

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
        if (options.transcript == "-") {
            Transcript::SetWriter([](std::string_view line) {
                std::fwrite(line.data(), 1, line.size(), stdout);
                std::fputc('\n', stdout);
            });
        } else {
            s->_transcriptFile.open(options.transcript, std::ios::binary | std::ios::trunc);
            if (!s->_transcriptFile) {
                error = "cannot write the transcript to " + options.transcript;
                return nullptr;
            }
            std::ofstream* f = &s->_transcriptFile;
            Transcript::SetWriter([f](std::string_view line) {
                f->write(line.data(), static_cast<std::streamsize>(line.size()));
                f->put('\n');
            });
        }
    }

    s->_dataDir = options.dataDir.empty() ? DefaultDataFolderPath() : options.dataDir;
    std::error_code ec;
    std::filesystem::create_directories(s->_dataDir, ec);
    if (!std::filesystem::is_directory(s->_dataDir, ec)) {
        error = "cannot use the data folder " + s->_dataDir;
        return nullptr;
    }
    const ContentSearch found = FindContentFolder(options.contentDir, ExecutablePath());
    if (!found.Found()) {
        error = found.Error();
        return nullptr;
    }
    const std::string& contentDir = found.folder;

    Platform::SetPrefs(stores.prefs(s->_dataDir));
    Platform::SetFiles(stores.files(s->_dataDir));
    Platform::SetResources(OpenResources(contentDir));
    Platform::SetWallClock(std::make_unique<SimulatedWallClock>(LocalDateTime{kSimulatedStartMicros, 0}));
    Random::Seed(options.seed);

    RegisterEngineTypes();
    RegisterGameTypes();
    RegisterBuiltinScriptCommands();

    auto content = Content::FromFolder(contentDir);
    if (content->BuildSceneCount() == 0) {
        error = "the content at " + contentDir + " lists no scenes in build.json";
        return nullptr;
    }
    s->_runtime = std::make_unique<Runtime>(std::move(content));
    s->_runtime->SetFrameClock(std::make_unique<SimulatedFrameClock>(1.0 / (options.fps > 0 ? options.fps : 60)));
    s->_runtime->GetTime().targetFrameRate = options.fps > 0 ? options.fps : 60;
    s->_observer.Attach(*s->_runtime);
    if (setup) setup(*s->_runtime);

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

GameSession::~GameSession() {
    if (_runtime) _runtime->Quit();
    _observer.Detach();
    _runtime.reset();
    Transcript::SetWriter({});
    if (_transcriptFile.is_open()) _transcriptFile.close();
    Platform::Reset();
}

void GameSession::Frame() { _runtime->Frame(); }

void RunFrames(GameSession& session, Script* script, double until, bool endWithScript) {
    Runtime& rt = session.GetRuntime();
    ScriptRun run{rt};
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
    std::stringstream ss;
    ss << in.rdbuf();
    script = Script::Parse(ss.str(), std::filesystem::path(path).filename().string(), error);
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
    if (options.summary) std::cout << session->Observer().Summary(session->GetRuntime(), wall) << std::flush;
    return 0;
}

} // namespace vz
