// vezer in a web browser: the game, its content packed beside it, drawn on the page's canvas
// each animation frame, played with a finger or a mouse. The page (shell.html, page.js) loads
// the content and the player's storage, makes sure no other tab plays the same game, then
// starts this program; it returns at once and the browser calls a frame at every animation
// frame until the game (or the page's script) quits.
#include "app/runner/GameSession.h"
#include "app/runner/Script.h"
#include "app/web/Browser.h"
#include "app/web/BrowserPictures.h"
#include "app/web/WebAudioOutput.h"
#include "app/web/WebInput.h"
#include "app/web/WebStores.h"
#include "app/window/FramePainter.h"
#include "app/window/MemoryPaintTarget.h"
#include "app/window/ScaledDisplay.h"
#include "engine/audio/AudioSystem.h"
#include "engine/graphics/GraphicsSystem.h"
#include "engine/input/Input.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/Transcript.h"

#include <emscripten.h>
#include <fmt/format.h>

#include <memory>
#include <string_view>
#include <utility>
#include <optional>

namespace vz {
namespace {

constexpr const char* kDataFolder = "/data";        // the browser's storage (page.js mounts it)
constexpr const char* kContentFolder = "/content";  // the packed content

// The browser's animation frames are the frame clock: the seconds between two of them (or,
// when the page was asked for a fixed step, that step each frame, as a headless run counts).
class AnimationFrameClock final : public IFrameClock {
public:
    explicit AnimationFrameClock(double step) : _step(step) {}
    double NextFrame(int targetFrameRate) override {
        if (_step > 0.0) return _step;
        const double now = browser::NowMs() / 1000.0;
        const double seconds = _last < 0.0 ? 1.0 / std::max(1, targetFrameRate) : now - _last;
        _last = now;
        return seconds;
    }

private:
    double _step;
    double _last = -1.0;
};

// The page's screen is the canvas: the page sizes it, and the graphics quality only scales the
// world drawn on it (as in the window); a screenshot the game asks for is only told (a page
// writes no files).
class PageDisplay final : public ScaledDisplay {
public:
    using ScaledDisplay::ScaledDisplay;
    void SaveScreenshot(const std::string& path, int) override {
        Log::Info("The page takes no screenshots ({} was asked for); the browser's own can", path);
    }
};

// How long frames take to make, smoothed over a few dozen: the game's frame, drawing it, and
// handing it to the canvas (the F1 overlay shows them, and window.vezer.stats() tells a test).
struct FrameTimes {
    double game = 0.0, draw = 0.0, present = 0.0;
    long long frames = 0;
    void Add(double& smooth, double ms) { smooth = frames == 0 ? ms : smooth + (ms - smooth) * 0.05; }
};

struct Page {
    // The data folder's copies into the browser's storage (they outlive the game: a last copy
    // ends after it).
    std::shared_ptr<StorageCopies> copies =
        std::make_shared<StorageCopies>(&browser::SyncStorage, &browser::ShowStorageMessage);
    std::unique_ptr<GameSession> session;
    std::optional<Script> script;
    std::unique_ptr<ScriptRun> run;
    BrowserPictures pictures{kContentFolder};
    MemoryPaintTarget target{pictures};
    FramePainter painter{target, 1};   // no threads in the page: the world is filled on this one
    std::unique_ptr<WebInput> input;
    browser::CanvasLayout layout;
    FrameTimes times;
    bool overlay = false;
    bool ended = false;
};

Page* g_page = nullptr;

void End(const std::string& why) {
    if (!g_page || g_page->ended) return;
    g_page->ended = true;
    emscripten_cancel_main_loop();
    g_page->session.reset();   // the game's quit hooks run and its last writes reach the storage
    if (!g_page->copies->Unread()) browser::SyncStorage(g_page->copies->LastChange());
    browser::Ended(why);
}

void Frame() {
    Page& p = *g_page;
    if (p.ended) return;
    Runtime& rt = p.session->GetRuntime();
    const browser::CanvasLayout layout = browser::Layout();
    if (layout.width != p.layout.width || layout.height != p.layout.height) {
        rt.GetSystem<GraphicsSystem>()->SetScreenSize({static_cast<float>(layout.width), static_cast<float>(layout.height)});
    }
    p.layout = layout;
    p.input->SetCanvasSize({static_cast<float>(layout.cssWidth), static_cast<float>(layout.cssHeight)});
    if (p.script) p.script->RunDue(*p.run, rt.GetTime().realTime);
    if (p.run->quit) return End("the script quit");
    if (rt.QuitRequested()) return End("the game quit");
    const double start = browser::NowMs();
    p.session->Frame();
    const double played = browser::NowMs();
    const Vec2 size{static_cast<float>(layout.width), static_cast<float>(layout.height)};
    p.painter.Draw(rt, size);
    p.painter.DrawAd(size);
    if (p.overlay)
        p.painter.DrawOverlay(fmt::format("{:.1f} ms a frame ({:.1f} game, {:.1f} draw, {:.1f} show)\nscene {}\n{} triangles, world {}x{}",
                                          p.times.game + p.times.draw + p.times.present, p.times.game, p.times.draw, p.times.present,
                                          rt.ActiveScene().name, p.painter.TriangleCount(),
                                          static_cast<int>(p.painter.LastWorldSize().x), static_cast<int>(p.painter.LastWorldSize().y)),
                              size);
    const double drawn = browser::NowMs();
    const RgbaImage& picture = p.target.Picture();
    browser::Present(picture.Pixels().data(), picture.Width(), picture.Height());
    const double shown = browser::NowMs();
    p.times.Add(p.times.game, played - start);
    p.times.Add(p.times.draw, drawn - played);
    p.times.Add(p.times.present, shown - drawn);
    ++p.times.frames;
}

int Start() {
    const browser::PageRequest request = browser::Request();
    RunOptions options;
    options.dataDir = kDataFolder;
    options.contentDir = kContentFolder;
    options.seed = request.seed;
    auto page = std::make_unique<Page>();
    std::string error;
    RegisterBuiltinScriptCommands();
    if (!request.script.empty()) {
        page->script = Script::Parse(request.script, request.scriptLabel.empty() ? "page script" : request.scriptLabel, error);
        if (!page->script) {
            browser::Ended("the script has a fault: " + error);
            return 2;
        }
    }
    if (const std::string fault = browser::StorageReadFault(); !fault.empty()) page->copies->ReadFailed(fault);
    page->layout = browser::Layout();
    const Vec2 screen{static_cast<float>(page->layout.width), static_cast<float>(page->layout.height)};
    page->session = GameSession::Start(
        options, error,
        [&](Runtime& rt) {
            rt.SetFrameClock(std::make_unique<AnimationFrameClock>(request.step));
            Platform::SetWallClock(MakeSystemWallClock());
            auto* graphics = rt.GetSystem<GraphicsSystem>();
            graphics->SetScreenSize(screen);
            graphics->SetDisplay(std::make_unique<PageDisplay>(rt));
            rt.GetSystem<AudioSystem>()->SetOutput(std::make_unique<WebAudioOutput>());
        },
        BrowserStores(page->copies));
    if (!page->session) {
        browser::Ended("the game cannot start: " + error);
        return 1;
    }
    // The transcript, when asked for, goes to the console a line at a time.
    if (request.transcript) Transcript::SetWriter([](std::string_view line) { browser::ConsoleLine(std::string(line)); });
    Runtime& rt = page->session->GetRuntime();
    page->run = std::make_unique<ScriptRun>(ScriptRun{rt});
    page->input = std::make_unique<WebInput>(rt);
    g_page = page.release();
    emscripten_set_main_loop(&Frame, 0, false);
    return 0;
}

} // namespace
} // namespace vz

// The page's events (page.js): pointers in CSS pixels from the canvas's top-left.
extern "C" {
EMSCRIPTEN_KEEPALIVE void vz_web_pointer(int phase, int pointerId, int mouse, double x, double y) {
    if (!vz::g_page || vz::g_page->ended || phase < 0 || phase > 3) return;
    vz::g_page->input->Pointer(static_cast<vz::WebInput::Phase>(phase), pointerId, mouse != 0,
                               {static_cast<float>(x), static_cast<float>(y)});
}
EMSCRIPTEN_KEEPALIVE void vz_web_focus(int focused) {
    if (!vz::g_page || vz::g_page->ended) return;
    if (!focused) vz::g_page->input->LiftAll();
    vz::g_page->session->GetRuntime().SetFocus(focused != 0);
}
EMSCRIPTEN_KEEPALIVE void vz_web_visible(int visible) {
    if (!vz::g_page || vz::g_page->ended) return;
    vz::g_page->session->GetRuntime().SetAppPaused(visible == 0);
}
// A key by its name in the browser's KeyboardEvent.key; those the game reads, as the window's,
// and F1, which shows or hides the frame times.
EMSCRIPTEN_KEEPALIVE int vz_web_key(const char* name) {
    if (!vz::g_page || vz::g_page->ended || !name) return 0;
    if (std::string_view(name) == "F1") {
        vz::g_page->overlay = !vz::g_page->overlay;
        return 1;
    }
    static const std::pair<std::string_view, vz::Key> kKeys[] = {
        {"s", vz::Key::S},         {"S", vz::Key::S},           {" ", vz::Key::Space},         {"Enter", vz::Key::Enter},
        {"ArrowLeft", vz::Key::Left}, {"ArrowRight", vz::Key::Right}, {"ArrowUp", vz::Key::Up}, {"ArrowDown", vz::Key::Down},
        {"Backspace", vz::Key::Backspace}};
    for (const auto& [key, code] : kKeys)
        if (key == name) {
            vz::g_page->session->GetRuntime().GetInput().KeyDown(code);
            return 1;
        }
    return 0;
}
// A copy of the data folder into the browser's storage (the changes up to `upTo`) ended; `why`
// it failed when it did. Told after the game ended too: its last copy ends after it.
EMSCRIPTEN_KEEPALIVE void vz_web_storage_copied(int upTo, int ok, const char* why) {
    if (vz::g_page) vz::g_page->copies->CopyEnded(upTo, ok != 0, why ? why : "");
}
// The smoothed frame times in milliseconds: game, draw, show; and the frames made.
EMSCRIPTEN_KEEPALIVE const char* vz_web_stats() {
    static std::string text;
    if (!vz::g_page) return "{}";
    const vz::FrameTimes& t = vz::g_page->times;
    text = fmt::format(R"({{"game":{:.3f},"draw":{:.3f},"show":{:.3f},"frames":{}}})", t.game, t.draw, t.present, t.frames);
    return text.c_str();
}
// Real seconds of the game (a script's times count in them).
EMSCRIPTEN_KEEPALIVE double vz_web_time() {
    return vz::g_page && vz::g_page->session ? vz::g_page->session->GetRuntime().GetTime().realTime : -1.0;
}
}

int main() {
    try {
        return vz::Start();
    } catch (const std::exception& e) {
        vz::Log::Error("The game cannot start: {}", e.what());
        vz::browser::Ended(std::string("the game cannot start: ") + e.what());
    } catch (...) {
        vz::browser::Ended("the game cannot start: an unknown fault");
    }
    return 1;
}
