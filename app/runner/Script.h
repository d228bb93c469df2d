#pragma once
// The runner's script: one command per line, each at a time in seconds of real time since
// start. Blank lines and lines starting with '#' are ignored. Touch points are pixels of the
// run's tap space (ScriptRun::tapSpace), mapped onto the current screen.
//
//     0     pref SinglePlayerCurrentRoom int 2
//     1.5   tap 540 960
//     2     down 540 960
//     2.4   move 560 900
//     2.5   up 560 900
//     3     press Canvas/HUD/RetryButton
//     4     focus lost
//     9     quit
#include "engine/core/Math.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vz {

class Runtime;

struct ScriptCommand {
    double time = 0;
    int line = 0;
    std::string name;
    std::vector<std::string> args;
};

struct ScriptRun {
    Runtime& runtime;
    // The screen the script's X and Y are written for, mapped onto the current screen (a
    // quality preset that lowers the resolution leaves the taps where they were). Zero:
    // the current screen's own pixels (the window, whose pixels the person sees).
    Vec2 tapSpace{0.f};
    bool quit = false;
};

class ScriptCommands {
public:
    struct Spec {
        std::string name;
        std::string usage;                 // "tap X Y"
        // Checks the arguments when the script is read; returns an error text or "".
        std::function<std::string(const std::vector<std::string>&)> check;
        std::function<void(ScriptRun&, const ScriptCommand&)> run;
    };
    static void Register(Spec spec);
    static const Spec* Find(std::string_view name);
    static std::vector<const Spec*> All();
};

class Script {
public:
    // Reads a script; on an error, `error` names the line ("play.txt:3: …").
    static std::optional<Script> Parse(std::string_view text, std::string_view label, std::string& error);

    // Runs the commands whose time has come (time <= now), in order.
    void RunDue(ScriptRun& run, double now);
    bool Finished() const { return _next >= _commands.size(); }
    const std::vector<ScriptCommand>& Commands() const { return _commands; }

private:
    std::vector<ScriptCommand> _commands;
    std::size_t _next = 0;
};

// The commands every run knows (input, focus, connectivity, ad fill, clock, prefs …).
void RegisterBuiltinScriptCommands();

} // namespace vz
