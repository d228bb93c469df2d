// vezer: the window where a display exists, else the headless runner; and screenshots
// taken without a display.
//
// Built twice. `vezer` carries no window code and so loads none of the window's libraries,
// which keeps a headless start short; it hands a window or a screenshot over to
// `vezer-window` (beside it, the same program with the window) by executing it in its place
// with the same arguments. VZ_WITH_WINDOW is 1 in `vezer-window`.
#include "app/autoplay/AutoplayRun.h"
#include "app/autoplay/BotSkill.h"
#include "app/runner/ContentFolder.h"
#include "app/runner/GameSession.h"
#include "app/runner/OptionChecks.h"
#include "app/runner/PipeSave.h"
#include "app/runner/RunOptions.h"
#include "app/validate/Validate.h"
#include "app/window/WindowOptions.h"
#if VZ_WITH_WINDOW
#include "app/window/WindowRun.h"
#endif
#include "platform/Log.h"
#include "platform/Version.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The end of `vezer --help`. The man page is made from the whole help text: a paragraph is
// its description, each "Heading:" a section, each row a term and what it means.
constexpr const char* kHelpFooter = R"(
Without options, vezer opens the game's window where there is a display (DISPLAY or
WAYLAND_DISPLAY is set); without one, the autoplay bot plays the first two rooms from a fresh
temporary data folder and prints its summary. The window and screenshots are drawn by
vezer-window, the same program with the window, which vezer starts from its own folder.

Files:
  $XDG_DATA_HOME/vezer        The player's progress and settings (prefs.sqlite3) and the game's saved files; ~/.local/share/vezer when XDG_DATA_HOME is not set, or the folder given with --data-dir
  PREFIX/share/vezer/content  The game's content, found from the program's own folder (PREFIX/bin), or the folder given with --content

Exit status:
  0                           The run ended as asked
  1                           The game could not start (no content, no data folder, no drawing libraries) or a file could not be written; with validate: a scene-data rule breaks
  2                           A bad option, or a script that cannot be read or has a fault
  3                           With --autoplay: the bot did not win the rooms asked in time)";

// The default job without a display: a short autoplay from a fresh data folder, with the
// bot's summary.
int RunDemo(vz::RunOptions options) {
    // mkdtemp replaces the X's in this array and returns a pointer into it, so it must be a
    // writable local and not a string literal, and `dir` lives only as long as `pattern`.
    char pattern[] = "/tmp/vezer-demo-XXXXXX";
    const char* dir = mkdtemp(pattern);
    if (!dir) {
        std::cerr << "vezer: cannot make a temporary data folder\n";
        return 1;
    }
    options.dataDir = dir;
    options.quiet = true;
    options.autoplay = true;
    // A negative count means no number was given. The demo then settles for two rooms, while
    // --autoplay without --rooms goes for the whole room list.
    if (options.autoplayRooms < 0) options.autoplayRooms = 2;
    std::cout << "vezer " << vz::kAppVersion << ": the autoplay bot plays " << options.autoplayRooms
              << " rooms from a fresh data folder (" << dir << ")\n";
    int code = vz::RunAutoplay(options);
    std::error_code ec;
    // Removed only once the bot's run has returned, as it keeps its data there. The error_code
    // form does not throw when a file cannot be deleted, so a failed clean-up leaves the run's
    // exit code as it was.
    std::filesystem::remove_all(dir, ec);
    return code;
}

// "540x960" → the window size; both sides from 16 to 8192 pixels.
std::string ParseSize(const std::string& text, vz::WindowOptions& w) {
    int width = 0, height = 0;
    char x = 0, rest = 0;
    // Exactly three conversions must succeed. "540x960" gives 3; "540x" gives 2; "540x960p" puts
    // the p in `rest` and gives 4, which is how trailing text is caught. A negative number gets
    // through here and fails the range check below.
    if (std::sscanf(text.c_str(), "%d%c%d%c", &width, &x, &height, &rest) != 3 || (x != 'x' && x != 'X'))
        return "expects WIDTHxHEIGHT, e.g. 540x960";
    if (width < 16 || height < 16 || width > 8192 || height > 8192) return "each side is 16 to 8192 pixels";
    // Written only after both checks, so a refused text leaves the default size in `w`. The empty
    // string returned next means success.
    w.width = width;
    w.height = height;
    return {};
}

#if !VZ_WITH_WINDOW
// Only asks whether the environment names a display; nothing tries to connect, since this build
// has no window libraries. A variable set to an empty string counts as not set.
bool DisplayNamed() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* v = std::getenv(name); v && *v) return true;
    return false;
}

// Runs `vezer-window` in this process's place; returns only when it cannot.
void ExecWindowProgram(char** argv) {
    const std::filesystem::path self = vz::ExecutablePath();
    std::filesystem::path beside = self.empty() ? std::filesystem::path(argv[0]) : self;
    const std::string program = beside.replace_filename("vezer-window").string();
    std::vector<char*> args{const_cast<char*>(program.c_str())};
    for (int i = 1; argv[i]; ++i) args.push_back(argv[i]);
    args.push_back(nullptr);
    std::fflush(stdout);
    execv(program.c_str(), args.data());
    std::cerr << "vezer: cannot start " << program << ": " << std::strerror(errno) << "\n";
}
#endif

} // namespace

int main(int argc, char** argv) {
    // This text is also the man page (tools/make_man_page.py makes vezer.6 from it at build
    // time): the footer's headings become its sections.
    CLI::App app{"vezer — a trap-room puzzle adventure", "vezer"};
    app.footer(kHelpFooter);
    vz::RunOptions o;
    vz::WindowOptions w;
    bool version = false;
    app.add_flag("--headless", o.headless, "Run without a window (the default when there is no display)");
    app.add_option("--data-dir", o.dataDir, "Persistent data folder (default: $XDG_DATA_HOME/vezer)")->option_text("DIR");
    app.add_option("--content", o.contentDir, "Content folder (default: the one installed beside the program)")->option_text("DIR");
    std::string seed;
    app.add_option("--seed", seed, "Random seed (0 to 18446744073709551615)")->check(vz::SeedValue())->option_text("N");
    app.add_option("--script", o.scriptFile, "Script of timed input and commands")->check(CLI::ExistingFile)->option_text("FILE");
    app.add_option("--until", o.until, "Stop after this many seconds (simulated headless, real in the window)")
        ->check(vz::SecondsValue())->option_text("SECONDS");
    app.add_option("--fps", o.fps, "Target frame rate, 1 to 1000 (headless: the simulated frame rate)")
        ->check(CLI::Range(1, 1000))->option_text("N");
    app.add_option("--transcript", o.transcript, "Write the JSON Lines transcript to FILE, or - for standard output")->option_text("FILE");
    app.add_flag("--summary", o.summary, "Print a readable summary at the end");
    app.add_flag("--quiet", o.quiet, "No log on the console");
    app.add_flag("--version", version, "Print the version and exit");
    auto* autoplay = app.add_flag("--autoplay", o.autoplay, "Let the bot play: through touches and presses, room after room");
    app.add_option("--rooms", o.autoplayRooms, "With --autoplay: the rooms to win (default: every room of the room list)")
        ->check(vz::AtLeast(1))->needs(autoplay)->option_text("N");
    app.add_option("--autoplay-skill", o.autoplaySkill,
                   "With --autoplay: how the bot plays: perfect (the default: it reads every trap right and its finger moves at "
                   "once) or human (its finger moves about a quarter of a second after it decides, never twice the same, drawn "
                   "from --seed)")
        ->check(vz::OneOf(vz::BotSkillNames()))->needs(autoplay)->option_text("NAME");
    app.add_option("--summary-json", o.summaryJson, "With --autoplay: write the summary as JSON to FILE")->needs(autoplay)->option_text("FILE");
    auto* shot = app.add_option("--screenshot", w.screenshot, "Write the frame at --at seconds of simulated time to FILE.png and exit")
        ->option_text("FILE");
    app.add_option("--at", w.at, "With --screenshot: the simulated time of the picture, in seconds")
        ->check(vz::SecondsValue())->needs(shot)->option_text("SECONDS");
    shot->needs("--at");
    std::string size;
    app.add_option("--size", size, "Window and screenshot size in pixels (default 540x960)")->option_text("WIDTHxHEIGHT");
    // Authoring: a pipe layout from a board template into the content folder.
    std::string board, layout;
    auto* pipeSave = app.add_subcommand("pipe-save", "Write the pipe layout of board template BOARD to resources/PipePuzzleVariantsJson/NAME.json in the content folder");
    pipeSave->add_option("BOARD", board, "Board template (cells with their pieces laid beside ParentObject)")->required();
    pipeSave->add_option("NAME", layout, "Layout file name, a plain name")->required();
    pipeSave->fallthrough();
    pipeSave->footer("");   // the program's footer is not the command's
    // Authoring: the scene-data rules over the content folder (docs/validate.md).
    auto* validate = app.add_subcommand("validate", "Check the content folder's scene data against every rule the game relies on; "
                                                    "each break is a line naming the rule, the scene and the object (exit status 1)");
    validate->fallthrough();
    validate->footer("");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        int code = app.exit(e);
        return code == 0 ? 0 : 2;
    }
    if (!seed.empty()) o.seed = *vz::ParseSeed(seed);
    if (version) {
        std::cout << "vezer " << vz::kAppVersion << "\n";
        return 0;
    }
    if (!size.empty())
        if (std::string problem = ParseSize(size, w); !problem.empty()) {
            std::cerr << "vezer: --size " << size << ": " << problem << "\n";
            return 2;
        }
    if (pipeSave->parsed()) {
        vz::Log::SetConsole(!o.quiet);
        const vz::ContentSearch content = vz::FindContentFolder(o.contentDir, vz::ExecutablePath());
        if (!content.Found()) {
            std::cerr << "vezer: pipe-save: " << content.Error() << "\n";
            return 2;
        }
        return vz::SavePipeLayout(content.folder, board, layout);
    }
    if (validate->parsed()) {
        const vz::ContentSearch content = vz::FindContentFolder(o.contentDir, vz::ExecutablePath());
        if (!content.Found()) {
            std::cerr << "vezer: validate: " << content.Error() << "\n";
            return 1;
        }
        return vz::RunValidate(content.folder, std::cout);
    }
#if VZ_WITH_WINDOW
    if (!w.screenshot.empty()) return vz::RunScreenshot(o, w);
    if (!o.headless && vz::DisplayAvailable()) {
        if (auto code = vz::RunWindow(o, w)) return *code;
        std::cerr << "vezer: no window; running headless\n";
    }
#else
    if (!w.screenshot.empty()) {
        ExecWindowProgram(argv);
        return 1;
    }
    if (!o.headless && DisplayNamed()) {
        ExecWindowProgram(argv);
        std::cerr << "vezer: no window; running headless\n";
    }
#endif
    if (argc == 1) return RunDemo(o);
    if (o.autoplay) return vz::RunAutoplay(o);
    return vz::RunHeadless(o);
}
