// What the window's frame costs to draw on the shipped game's screens at the default
// 540 × 960: the menu, a room, the victory screen with its fireworks at their fullest, the
// level-completed screen with its fireworks, the coins flying into the wallet, and the room's
// pause pop-up. Each is reached as the screenshot option reaches it (the simulated clock, a
// script or the autoplay bot), then that frame is drawn again and again. The window has
// 16.7 ms a frame at 60 fps.
#include <benchmark/benchmark.h>

#include "app/autoplay/AutoplayBot.h"
#include "app/runner/GameSession.h"
#include "app/runner/RunOptions.h"
#include "app/runner/Script.h"
#include "app/window/FrameRenderer.h"
#include "app/window/SdlLibraries.h"
#include "app/window/WindowRun.h"
#include "engine/content/Content.h"
#include "engine/scene/Runtime.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using namespace vz;

constexpr int kWidth = 540;
constexpr int kHeight = 960;

constexpr const char* kReturning = "0 pref BenchmarkQualitySet int 2\n0 pref SinglePlayerCurrentRoom int 1\n0 pref SubscribeScreen int 1\n";
constexpr const char* kRoomOne = "0.2 call Sequencing StartRoomByIndex 1\n";

struct Screen {
    const char* name;
    std::string script;
    double at;
    bool autoplay = false;
};

const Screen& ScreenAt(int index) {
    static const Screen screens[] = {
        {"menu", std::string(kReturning) + "0 pref ProgressRoom int 1\n", 4.5},
        {"room", std::string(kReturning) + kRoomOne, 6.0},
        {"victory", std::string(kReturning) + kRoomOne +
                        "6 call InGameCanvas/HUD HideScreen\n6 call InGameCanvas InstantiateEndScreen\n6 call EndScreens/VictoryScreen ShowVictoryScreen\n",
         7.3},
        {"level completed", "", 69.8, true},
        {"payout", "", 76.3, true},
        {"pause", std::string(kReturning) + kRoomOne + "5 press InGameCanvas/HUD/TopBar/SettingsButton\n", 6.0},
    };
    return screens[index];
}

void DrawShippedScreen(benchmark::State& state) {
    const Screen& screen = ScreenAt(static_cast<int>(state.range(0)));
    state.SetLabel(screen.name);
    char pattern[] = "/tmp/vezer-bench-screen-XXXXXX";
    const char* dir = mkdtemp(pattern);
    RunOptions options;
    options.contentDir = VZ_BENCH_CONTENT_DIR;
    options.dataDir = dir ? dir : "";
    options.quiet = true;
    std::string error;
    std::optional<Script> script;
    RegisterBuiltinScriptCommands();
    if (!screen.script.empty()) script = Script::Parse(screen.script, screen.name, error);
    SdlLibraries sdl(0);
    auto session = StartPictureSession(options, {kWidth, kHeight}, error);
    if (!session) {
        state.SkipWithError(error.c_str());
        return;
    }
    Runtime& rt = session->GetRuntime();
    if (screen.autoplay) {
        AutoplayBot bot(rt, 1);
        while (rt.GetTime().realTime + 1e-9 < screen.at) {
            bot.Step();
            session->Frame();
        }
    } else {
        RunFrames(*session, script ? &*script : nullptr, screen.at, false);
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        FrameRenderer frame(renderer, rt.GetContent().Folder());
        for (auto _ : state) {
            frame.Draw(rt, {kWidth, kHeight});
            frame.DrawAd({kWidth, kHeight});
            SDL_RenderFlush(renderer);
        }
        state.counters["triangles"] = static_cast<double>(frame.TriangleCount());
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    session.reset();
    std::error_code ec;
    if (dir) std::filesystem::remove_all(dir, ec);
}
BENCHMARK(DrawShippedScreen)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
