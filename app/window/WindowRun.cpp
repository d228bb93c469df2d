/*
 * Runs the game either for a single PNG picture or live in a window. Both ways read the script
 * first, then start SDL, then start a GameSession whose setup callback sets the screen size and a
 * WindowDisplay. The picture way advances frames to the wanted time and draws once at the end; the
 * window way loops over events, script, bot, game frame, drawing and presenting until something
 * asks it to stop. Locals are declared in order of dependence, because they are torn down in
 * reverse: the session and renderer must go before the window and SDL.
 */
#include "app/window/WindowRun.h"

#include "app/autoplay/AutoplayRun.h"

#include "app/window/FrameCapture.h"
#include "app/window/FrameRenderer.h"
#include "app/window/MixerAudioOutput.h"
#include "app/window/SdlLibraries.h"
#include "app/window/WindowDisplay.h"
#include "app/window/WindowInput.h"
#include "engine/audio/AudioSystem.h"
#include "engine/content/Content.h"
#include "engine/graphics/GraphicsSystem.h"
#include "engine/scene/Runtime.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Platform.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace vz {

namespace {

using Clock = std::chrono::steady_clock;

// The steady clock does not jump when the system time is set, so differences cannot turn negative.
double Since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

// The real frame clock, telling how long it waited for the frame's turn, so the overlay
// shows the time a frame takes to make, not the time it is paced to.
class PacedClock final : public IFrameClock {
public:
    // The wait is measured around the real clock's call and kept until the next frame, so Waited
    // must be read after the frame it belongs to.
    double NextFrame(int targetFrameRate) override {
        const auto start = Clock::now();
        const double seconds = _real.NextFrame(targetFrameRate);
        _waited = Since(start);
        return seconds;
    }
    double Waited() const { return _waited; }

private:
    RealFrameClock _real;
    double _waited = 0.0;
};

// One deleter type serves both handles; the pointer's type picks the overload.
struct WindowDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};

// Size in pixels, which on a high-density display can be larger than the size in points that
// WindowSize gives. Drawing uses pixels and mouse positions use points, so the two must not be
// swapped.
Vec2 OutputSize(SDL_Renderer* renderer) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

Vec2 WindowSize(SDL_Window* window) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

// Frame times: smoothed over a few dozen frames for the overlay, and over the run. A
// frame's making is the game's frame, drawing it, and handing it to the screen.
struct FrameStats {
    struct Part {
        double smooth = 0.0;
        double total = 0.0;
        void Add(double seconds) {
            constexpr double k = 0.05;
            // The first sample is taken whole, so the average does not creep up from zero. After
            // that each sample moves it by a twentieth of the difference: 10 ms followed by 30 ms
            // gives 11 ms.
            smooth = smooth > 0.0 ? smooth + (seconds - smooth) * k : seconds;
            total += seconds;
        }
    };
    Part game, draw, present, busy, interval;
    long long frames = 0;
    double longest = 0.0;
    void Add(double gameSeconds, double drawSeconds, double presentSeconds, double intervalSeconds) {
        // The interval is left out of this sum, as it includes the time spent waiting for the
        // frame's turn.
        const double made = gameSeconds + drawSeconds + presentSeconds;
        game.Add(gameSeconds);
        draw.Add(drawSeconds);
        present.Add(presentSeconds);
        busy.Add(made);
        interval.Add(intervalSeconds);
        ++frames;
        longest = std::max(longest, made);
    }
    std::string Overlay(const Runtime& rt, std::size_t triangles, Vec2 world) const {
        // The rate comes from the interval between frames, not from the time they take to make: 5
        // ms of work every 20 ms reads as 50 fps. Before the first frame is counted the interval
        // is 0, and the rate is shown as 0 to avoid dividing by it.
        return fmt::format("{:.1f} ms a frame ({:.1f} game, {:.1f} draw, {:.1f} show), {:.0f} fps\nscene {}\n{} triangles, world {}x{}",
                           busy.smooth * 1000.0, game.smooth * 1000.0, draw.smooth * 1000.0, present.smooth * 1000.0,
                           interval.smooth > 0.0 ? 1.0 / interval.smooth : 0.0, rt.ActiveScene().name, triangles,
                           static_cast<int>(world.x), static_cast<int>(world.y));
    }
    void Report(const Runtime& rt) const {
        if (frames == 0) return;
        // Thousands of frames, so that seconds divided by n come out as milliseconds a frame: 3 s
        // over 600 frames is 3 / 0.6 = 5 ms. The early return above keeps n from being zero.
        const double n = static_cast<double>(frames) / 1000.0;
        Log::Info("The window showed {} frames in {:.1f} s; a frame took {:.2f} ms to make on average ({:.2f} game, {:.2f} draw, "
                  "{:.2f} show), {:.2f} ms at most",
                  frames, rt.GetTime().realTime, busy.total / n, game.total / n, draw.total / n, present.total / n, longest * 1000.0);
    }
};

} // namespace

// Tells only that a display is named, not that it answers; RunWindow finds that out when it starts
// SDL. A variable set to an empty string counts as unset.
bool DisplayAvailable() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* v = std::getenv(name); v && *v) return true;
    return false;
}

std::unique_ptr<GameSession> StartPictureSession(const RunOptions& options, Vec2 screenSize, std::string& error) {
    // The screen size is captured by value and set before the display is created.
    return GameSession::Start(options, error, [screenSize](Runtime& rt) {
        auto* graphics = rt.GetSystem<GraphicsSystem>();
        graphics->SetScreenSize(screenSize);
        graphics->SetDisplay(std::make_unique<WindowDisplay>(rt));
    });
}

namespace {
// The frames up to `until` with the autoplay bot playing (a picture of a moment of a real
// game: a result screen as a room is won, the coins flying into the wallet).
void RunFramesWithBot(GameSession& session, Script* script, double until, const RunOptions& options) {
    Runtime& rt = session.GetRuntime();
    const std::unique_ptr<AutoplayBot> made = MakeAutoplayBot(rt, options);
    AutoplayBot& bot = *made;
    ScriptRun run{rt};
    while (!run.quit && !rt.QuitRequested()) {
        // The script runs before the time check, so a command due exactly at the end time still
        // takes effect.
        if (script) script->RunDue(run, rt.GetTime().realTime);
        // The small margin absorbs rounding in the summed frame times, which could otherwise cost
        // one frame too many. With an end time of 0 no frame is run.
        if (run.quit || rt.GetTime().realTime + 1e-9 >= until) break;
        // The bot acts before the frame, so that frame already plays out what it did.
        bot.Step();
        session.Frame();
    }
}

// Without a script a screenshot shows room 0: the first start's terms and benchmark count as
// done, and the room starts as soon as the loading scene has its room list.
constexpr const char* kRoomZeroScript = "0 pref BenchmarkQualitySet int 2\n0.2 call Sequencing StartRoomByIndex 0\n";
} // namespace

// Returns the exit code: 2 when the script file cannot be read, 1 for the other failures here,
// otherwise what EndRun gives.
int RunScreenshot(const RunOptions& givenOptions, const WindowOptions& window) {
    // A copy, because the data folder may be filled in below.
    RunOptions options = givenOptions;
    std::optional<Script> script;
    std::string error;
    // The built-in script steps in only when neither a script file nor the bot is there to drive
    // the game.
    if (options.scriptFile.empty() && !options.autoplay) {
        RegisterBuiltinScriptCommands();
        script = Script::Parse(kRoomZeroScript, "room 0", error);
        if (!script) {
            std::cerr << "vezer: " << error << "\n";
            return 1;
        }
    } else if (!ReadScriptFile(options.scriptFile, script, error)) {
        std::cerr << "vezer: " << error << "\n";
        return 2;
    }
    // A picture never touches the player's own data: without a folder it uses a fresh one.
    std::string temporary;
    if (options.dataDir.empty()) {
        char pattern[] = "/tmp/vezer-picture-XXXXXX";
        // mkdtemp writes the folder's real name over the X's, which is why the pattern is a
        // writable array. Only a folder made here is noted in temporary, so one the caller named
        // is not deleted.
        if (const char* dir = mkdtemp(pattern)) temporary = options.dataDir = dir;
    }
    // Declared before SDL and the session, so its destructor runs after theirs and on the early
    // returns too. The error code keeps remove_all from throwing out of a destructor, which would
    // end the program.
    struct RemoveAfter {
        std::string dir;
        ~RemoveAfter() {
            std::error_code ec;
            if (!dir.empty()) std::filesystem::remove_all(dir, ec);
        }
    } removeAfter{temporary};
    const auto wallStart = Clock::now();
    // No subsystem flags are passed: the picture is drawn into memory and needs no window.
    SdlLibraries sdl(0);
    if (!sdl.Ok()) {
        std::cerr << "vezer: cannot start the drawing libraries: " << sdl.Error() << "\n";
        return 1;
    }
    auto session = StartPictureSession(options, {static_cast<float>(window.width), static_cast<float>(window.height)}, error);
    if (!session) {
        std::cerr << "vezer: " << error << "\n";
        return 1;
    }
    if (options.autoplay) RunFramesWithBot(*session, script ? &*script : nullptr, window.at, options);
    else RunFrames(*session, script ? &*script : nullptr, window.at, false);
    const RgbaImage picture = CaptureFrame(session->GetRuntime(), window.width, window.height);
    if (!SavePng(picture, window.screenshot, error)) {
        std::cerr << "vezer: " << error << "\n";
        return 1;
    }
    // The summary is built while the session is still alive, and only when asked for.
    return EndRun(*session, 0, options.summary ? session->Observer().Summary(session->GetRuntime(), Since(wallStart)) : std::string());
}

// An empty result means that no window could be had, which the caller can tell apart from an exit
// code: 2 for an unreadable script, 1 for a session that did not start.
std::optional<int> RunWindow(const RunOptions& options, const WindowOptions& windowOptions) {
    std::optional<Script> script;
    std::string error;
    if (!ReadScriptFile(options.scriptFile, script, error)) {
        std::cerr << "vezer: " << error << "\n";
        return 2;
    }
    SdlLibraries sdl(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (!sdl.Ok()) {
        std::cerr << "vezer: cannot open a window: " << sdl.Error() << "\n";
        return std::nullopt;
    }
    // When the display named does not answer, SDL settles for a driver that shows nothing;
    // a window nobody sees is no window (unless SDL_VIDEODRIVER asked for it).
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    // A variable set to an empty string does not count as asking for a driver.
    if ((driver == "offscreen" || driver == "dummy") && !(asked && *asked)) {
        std::cerr << "vezer: cannot open a window: the display does not answer\n";
        return std::nullopt;
    }
    std::unique_ptr<SDL_Window, WindowDeleter> window(SDL_CreateWindow("vezer", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                                                       windowOptions.width, windowOptions.height,
                                                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) {
        std::cerr << "vezer: cannot open a window: " << SDL_GetError() << "\n";
        return std::nullopt;
    }
    // The frame clock paces the frames; waiting for the screen's refresh as well would halve them.
    std::unique_ptr<SDL_Renderer, WindowDeleter> renderer(SDL_CreateRenderer(window.get(), -1, 0));
    // The first call lets SDL choose a renderer; the software one is tried when that fails.
    if (!renderer) renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer) {
        std::cerr << "vezer: cannot draw in the window: " << SDL_GetError() << "\n";
        return std::nullopt;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer.get(), &info) == 0) Log::Info("The window draws with SDL's {} renderer", info.name);
    std::unique_ptr<IAudioOutput> sound = MixerAudioOutput::Open();
    Vec2 pixels = OutputSize(renderer.get());
    auto pacedClock = std::make_unique<PacedClock>();
    // The runtime takes ownership of the clock below. This plain pointer stays behind to read the
    // wait, and is good only as long as the runtime keeps that clock.
    PacedClock* clock = pacedClock.get();

    // The callback moves the clock and the sound out of the locals it captures by reference, so it
    // can do its work only once.
    auto session = GameSession::Start(options, error, [&](Runtime& rt) {
        rt.SetFrameClock(std::move(pacedClock));
        Platform::SetWallClock(MakeSystemWallClock());
        auto* graphics = rt.GetSystem<GraphicsSystem>();
        graphics->SetScreenSize(pixels);
        graphics->SetDisplay(std::make_unique<WindowDisplay>(rt));
        // Without a sound device the output is null and none is set, so the game still runs.
        if (sound) rt.GetSystem<AudioSystem>()->SetOutput(std::move(sound));
    });
    if (!session) {
        std::cerr << "vezer: " << error << "\n";
        return 1;
    }
    Runtime& rt = session->GetRuntime();
    // Declared after the renderer and the session, so it is destroyed while both still exist.
    FrameRenderer frame(renderer.get(), rt.GetContent().Folder());
    WindowInput input(rt);
    input.SetWindowSize(WindowSize(window.get()));
    ScriptRun run{rt};
    bool overlay = false;
    FrameStats stats;
    // --autoplay: the bot plays in the window for a person to watch, at the game's pace.
    std::unique_ptr<AutoplayBot> bot;
    if (options.autoplay) bot = MakeAutoplayBot(rt, options);
    const auto wallStart = Clock::now();

    while (true) {
        const WindowRequests asked = input.PumpEvents();
        if (asked.quit) break;
        // Two presses in one pass cancel out; an odd number flips the overlay.
        if (asked.overlayToggles % 2) overlay = !overlay;
        if (asked.resized) {
            pixels = OutputSize(renderer.get());
            input.SetWindowSize(WindowSize(window.get()));
            // A window with no area is not reported to the game, which keeps its last screen size.
            if (pixels.x > 0.f && pixels.y > 0.f) rt.GetSystem<GraphicsSystem>()->SetScreenSize(pixels);
        }
        // Run before the quit test, so a script's quit command ends the loop without another
        // frame.
        if (script) script->RunDue(run, rt.GetTime().realTime);
        if (run.quit || rt.QuitRequested()) break;
        // A negative limit means the window runs until something else stops it.
        if (options.until >= 0 && rt.GetTime().realTime + 1e-9 >= options.until) break;
        if (bot) {
            bot->Step();
            if (bot->Done()) break;
        }

        const auto start = Clock::now();
        session->Frame();
        // The wait for the frame's turn happens inside Frame and is taken off: 20 ms with 12 ms of
        // waiting counts as 8.
        const double game = Since(start) - clock->Waited();
        const auto drawStart = Clock::now();
        frame.Draw(rt, pixels);
        frame.DrawAd(pixels);
        // Drawn last, on top of the rest. Its times go up to the previous frame, since this one is
        // added only after it has been presented.
        if (overlay) frame.DrawOverlay(stats.Overlay(rt, frame.TriangleCount(), frame.LastWorldSize()), pixels);
        const double draw = Since(drawStart);
        const auto presentStart = Clock::now();
        SDL_RenderPresent(renderer.get());
        stats.Add(game, draw, Since(presentStart), rt.GetTime().realDelta);
    }
    stats.Report(rt);
    if (!bot) return EndRun(*session, 0, {});
    const AutoplaySummary& summary = bot->Finish(Since(wallStart), false);
    // A room left unsaved turns into exit code 1, so a calling program can notice it without
    // reading the summary.
    return EndRun(*session, summary.RoomsUnsaved() > 0 ? 1 : 0, summary.Text());
}

} // namespace vz
