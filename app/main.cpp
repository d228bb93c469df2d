// vezer: the headless runner (and, where a display exists, the window).
#include "app/runner/GameSession.h"
#include "app/runner/RunOptions.h"
#include "platform/Version.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <unistd.h>

namespace {

// The default job without a display: a short headless run from a fresh data folder.
int RunDemo(vz::RunOptions options) {
    char pattern[] = "/tmp/vezer-demo-XXXXXX";
    const char* dir = mkdtemp(pattern);
    if (!dir) {
        std::cerr << "vezer: cannot make a temporary data folder\n";
        return 1;
    }
    options.dataDir = dir;
    options.summary = true;
    options.quiet = true;
    if (options.until < 0) options.until = 10;
    std::cout << "vezer " << vz::kAppVersion << ": headless demo from a fresh data folder (" << dir << ")\n";
    int code = vz::RunHeadless(options);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return code;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"vezer — a trap-room puzzle adventure"};
    vz::RunOptions o;
    bool version = false;
    app.add_flag("--headless", o.headless, "Run without a window");
    app.add_option("--data-dir", o.dataDir, "Persistent data folder (default: $XDG_DATA_HOME/vezer)");
    app.add_option("--content", o.contentDir, "Content folder (default: the shipped content)");
    app.add_option("--seed", o.seed, "Random seed");
    app.add_option("--script", o.scriptFile, "Script of timed input and commands")->check(CLI::ExistingFile);
    app.add_option("--until", o.until, "Stop after this many simulated seconds")->check(CLI::NonNegativeNumber);
    app.add_option("--fps", o.fps, "Target frame rate (headless: the simulated frame rate)")->check(CLI::Range(1, 1000));
    app.add_option("--transcript", o.transcript, "Write the JSON Lines transcript to FILE, or - for standard output");
    app.add_flag("--summary", o.summary, "Print a readable summary at the end");
    app.add_flag("--quiet", o.quiet, "No log on the console");
    app.add_flag("--version", version, "Print the version and exit");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        int code = app.exit(e);
        return code == 0 ? 0 : 2;
    }
    if (version) {
        std::cout << "vezer " << vz::kAppVersion << "\n";
        return 0;
    }
    if (argc == 1) return RunDemo(o);
    return vz::RunHeadless(o);
}
