/*
 * Runs a text script of timed commands against the game. RegisterBuiltinScriptCommands fills a
 * shared table that gives a command its usage text, its check and its run function; this has to
 * happen before Script::Parse, which refuses names it cannot find there. Parse applies the check
 * to the words of each line and sorts the commands by time. RunDue, given the current time, then
 * runs those that have come due. The run functions read their arguments without testing them
 * again, so the form they rely on has to be covered by the check.
 */
#include "app/runner/Script.h"

#include "engine/core/MethodBinding.h"
#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/UiSystem.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/Simulation.h"
#include "platform/Transcript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <memory>

namespace vz {

namespace {

// Made at the first call, so Register works however early it runs. The transparent comparison lets
// Find look up a string_view without building a string. Map nodes do not move, so pointers handed
// out by Find and All outlast later registrations.
std::map<std::string, ScriptCommands::Spec, std::less<>>& Specs() {
    static std::map<std::string, ScriptCommands::Spec, std::less<>> specs;
    return specs;
}

// A script's own words as a message shows them: a control byte (a NUL, an escape that would
// colour the terminal) as \xNN, and a word that runs on cut short.
std::string Printable(std::string_view text, std::size_t most = 200) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The limit is measured on the output and tested before each input byte, so an escape of
        // four characters can overshoot it: at 199 an escaped byte makes 203, and the next byte
        // brings the ellipsis.
        if (out.size() >= most) {
            out += "…";
            break;
        }
        // Without the cast, where char is signed, a UTF-8 byte would be negative, fall below 0x20
        // and be escaped.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7f) out += fmt::format("\\x{:02x}", c);
        else out += static_cast<char>(c);
    }
    return out;
}

// Takes the whole word or fails: "1.5x" is refused, and so are "inf" and "nan", which from_chars
// accepts. `out` may have changed even on false, so callers that ignore the result depend on an
// earlier check.
bool ParseDouble(std::string_view s, double& out) {
    if (!s.empty() && s[0] == '+') s.remove_prefix(1);
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(out);
}

// "3.0" is refused, since the parse stops at the point; the call command relies on this to try a
// double next. A number too big for an int is refused too.
bool ParseInt(std::string_view s, int& out) {
    if (!s.empty() && s[0] == '+') s.remove_prefix(1);
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// Spaces and tabs in a row count as one gap and quotes have no meaning, so no word can hold a
// blank. A blank line gives an empty list.
std::vector<std::string> Split(std::string_view line) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        if (i >= line.size()) break;
        std::size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t') ++j;
        out.emplace_back(line.substr(i, j - i));
        i = j;
    }
    return out;
}

// Both bounds are allowed counts. As in the other checks, an empty text means that the arguments
// pass.
std::string CheckCount(const std::vector<std::string>& a, std::size_t min, std::size_t max) {
    if (a.size() < min || a.size() > max) return "wrong number of arguments";
    return {};
}

std::string CheckPoint(const std::vector<std::string>& a) {
    if (a.size() != 2 && a.size() != 3) return "expects X Y [touch id]";
    double d;
    int id;
    if (!ParseDouble(a[0], d) || !ParseDouble(a[1], d)) return "X and Y are numbers (screen pixels)";
    if (a.size() == 3 && (!ParseInt(a[2], id) || id < 0)) return "the touch id is a whole number";
    return {};
}

// The command's point on the current screen.
Vec2 PointOf(const ScriptRun& r, const ScriptCommand& c) {
    double x = 0, y = 0;
    ParseDouble(c.args[0], x);
    ParseDouble(c.args[1], y);
    const Vec2 at{static_cast<float>(x), static_cast<float>(y)};
    // Unless tapSpace is positive in both directions, the numbers are screen pixels as they stand.
    // The negated test catches NaN as well.
    if (!(r.tapSpace.x > 0.f && r.tapSpace.y > 0.f)) return at;
    // Scales from tapSpace to the screen as it is at this moment: x 100 in a tapSpace 1000 wide
    // becomes 200 on a screen 2000 wide.
    return at * r.runtime.GetInput().ScreenSize() / r.tapSpace;
}

int TouchIdOf(const ScriptCommand& c) {
    int id = 0;
    // Without a third word the touch id stays 0.
    if (c.args.size() == 3) ParseInt(c.args[2], id);
    return id;
}

// Notes the words as the script gives them, before PointOf scales anything. RunDue calls this
// ahead of the command, so a press that finds no object is still in the transcript.
void RecordInput(const ScriptCommand& c) {
    if (!Transcript::Enabled()) return;
    std::string args;
    for (std::size_t i = 0; i < c.args.size(); ++i) args += (i ? " " : "") + c.args[i];
    Transcript::Record("input", {{"command", c.name}, {"args", args}});
}

std::optional<Key> KeyByName(std::string_view n) {
    static const std::pair<const char*, Key> keys[] = {{"escape", Key::Escape}, {"s", Key::S},       {"f1", Key::F1},
                                                       {"space", Key::Space},   {"enter", Key::Enter}, {"left", Key::Left},
                                                       {"right", Key::Right},   {"up", Key::Up},       {"down", Key::Down},
                                                       {"backspace", Key::Backspace}};
    std::string lower(n);
    // Lower-casing makes "Escape" match the table's "escape". tolower is undefined for a negative
    // char, hence the unsigned parameter.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    for (const auto& [name, key] : keys)
        if (lower == name) return key;
    return std::nullopt;
}

} // namespace

void ScriptCommands::Register(Spec spec) {
    std::string name = spec.name;
    // A second spec of the same name replaces the first.
    Specs()[name] = std::move(spec);
}

const ScriptCommands::Spec* ScriptCommands::Find(std::string_view name) {
    auto it = Specs().find(name);
    return it == Specs().end() ? nullptr : &it->second;
}

std::vector<const ScriptCommands::Spec*> ScriptCommands::All() {
    std::vector<const Spec*> out;
    // The map keeps its keys sorted, so the list comes out in order of name.
    for (const auto& [_, s] : Specs()) out.push_back(&s);
    return out;
}

std::optional<Script> Script::Parse(std::string_view text, std::string_view label, std::string& error) {
    Script script;
    int lineNo = 0;
    std::size_t pos = 0;
    // With "<=" an empty text, or the empty rest after a final line feed, still gets one pass; it
    // has no words and ends the loop below.
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // A # starts a comment wherever it stands, even inside a word, so no argument can contain
        // one.
        if (std::size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        auto words = Split(line);
        if (words.empty()) {
            if (end == text.size()) break;
            continue;
        }
        auto fail = [&](const std::string& msg) {
            error = Printable(label) + ":" + std::to_string(lineNo) + ": " + Printable(msg, 400);
            return std::nullopt;
        };
        std::size_t first = 0;
        // "at 1.5 tap 10 20" and "1.5 tap 10 20" mean the same; `first` is the index of the time.
        if (words[0] == "at") first = 1;
        if (words.size() < first + 2) return fail("expected a time and a command");
        ScriptCommand c;
        c.line = lineNo;
        // ParseDouble lets no NaN through, which the sort below needs for a consistent order.
        if (!ParseDouble(words[first], c.time) || c.time < 0) return fail("\"" + words[first] + "\" is not a time in seconds");
        c.name = words[first + 1];
        c.args.assign(words.begin() + static_cast<std::ptrdiff_t>(first + 2), words.end());
        const ScriptCommands::Spec* spec = ScriptCommands::Find(c.name);
        if (!spec) return fail("unknown command \"" + c.name + "\"");
        if (spec->check) {
            std::string problem = spec->check(c.args);
            if (!problem.empty()) return fail(c.name + ": " + problem + " (usage: " + spec->usage + ")");
        }
        script._commands.push_back(std::move(c));
        if (end == text.size()) break;
    }
    // Lines may stand in any order of time. The sort is stable, so commands with equal times keep
    // the order of the file: a down and then an up, both at 2, stay that way round.
    std::stable_sort(script._commands.begin(), script._commands.end(),
                     [](const ScriptCommand& a, const ScriptCommand& b) { return a.time < b.time; });
    return script;
}

void Script::RunDue(ScriptRun& run, double now) {
    // The small margin allows for a clock that falls just short through rounding: a command at 1
    // runs when now is 0.9999999999. After a long step all overdue commands run in this one call,
    // and a quit among them stops those that follow.
    while (_next < _commands.size() && _commands[_next].time <= now + 1e-9 && !run.quit) {
        // _next moves on before the command runs, so a later call does not repeat it.
        const ScriptCommand& c = _commands[_next++];
        const ScriptCommands::Spec* spec = ScriptCommands::Find(c.name);
        RecordInput(c);
        if (spec && spec->run) spec->run(run, c);
    }
}

void RegisterBuiltinScriptCommands() {
    using A = const std::vector<std::string>&;
    ScriptCommands::Register({"down", "down X Y [id]", CheckPoint,
                              [](ScriptRun& r, const ScriptCommand& c) { r.runtime.GetInput().TouchDown(TouchIdOf(c), PointOf(r, c)); }});
    ScriptCommands::Register({"move", "move X Y [id]", CheckPoint,
                              [](ScriptRun& r, const ScriptCommand& c) { r.runtime.GetInput().TouchMove(TouchIdOf(c), PointOf(r, c)); }});
    ScriptCommands::Register({"up", "up X Y [id]", CheckPoint,
                              [](ScriptRun& r, const ScriptCommand& c) { r.runtime.GetInput().TouchUp(TouchIdOf(c), PointOf(r, c)); }});
    ScriptCommands::Register({"tap", "tap X Y [id]", CheckPoint, [](ScriptRun& r, const ScriptCommand& c) {
                                  // Down this frame, up the next: the input snapshot splits them.
                                  r.runtime.GetInput().TouchDown(TouchIdOf(c), PointOf(r, c));
                                  r.runtime.GetInput().TouchUp(TouchIdOf(c), PointOf(r, c));
                              }});
    ScriptCommands::Register({"press", "press OBJECT/PATH (taps the centre of a UI element)", [](A a) { return CheckCount(a, 1, 1); },
                              [](ScriptRun& r, const ScriptCommand& c) {
                                  SceneObject* o = r.runtime.FindByPath(c.args[0]);
                                  // Parse cannot test for this, as the path is looked up in the
                                  // runtime at the moment of the press. A miss is logged as an
                                  // error and the script goes on.
                                  if (!o) {
                                      Log::Error("Script line {}: no object \"{}\"", c.line, Printable(c.args[0]));
                                      return;
                                  }
                                  auto at = UiSystem::ScreenCenterOf(*o);
                                  const Vec2 screen = r.runtime.GetInput().ScreenSize();
                                  // A centre exactly on the edge of the screen still counts as on
                                  // it.
                                  if (!at || at->x < 0.f || at->y < 0.f || at->x > screen.x || at->y > screen.y) {
                                      Log::Error("Script line {}: \"{}\" is not on screen", c.line, Printable(c.args[0]));
                                      return;
                                  }
                                  // A person's tap: down this frame, up the next, with a finger
                                  // that is not already on the screen.
                                  int id = 0;
                                  // Looks for the lowest free id: with touches 0 and 1 present,
                                  // the press takes 2.
                                  const auto& touches = r.runtime.GetInput().Touches();
                                  while (std::any_of(touches.begin(), touches.end(), [&](const Touch& t) { return t.id == id; })) ++id;
                                  // The centre is already in screen pixels, so it does not go
                                  // through PointOf.
                                  r.runtime.GetInput().TouchDown(id, *at);
                                  r.runtime.GetInput().TouchUp(id, *at);
                              }});
    ScriptCommands::Register({"key", "key NAME (escape, s, f1, space, enter, left, right, up, down, backspace)",
                              [](A a) -> std::string {
                                  if (a.size() != 1) return "expects one key name";
                                  // Only names KeyByName knows pass, which is why the run function
                                  // below can dereference its result untested.
                                  return KeyByName(a[0]) ? "" : "unknown key \"" + a[0] + "\"";
                              },
                              [](ScriptRun& r, const ScriptCommand& c) { r.runtime.GetInput().KeyDown(*KeyByName(c.args[0])); }});
    ScriptCommands::Register({"focus", "focus lost|gained",
                              [](A a) -> std::string {
                                  return a.size() == 1 && (a[0] == "lost" || a[0] == "gained") ? "" : "expects lost or gained";
                              },
                              [](ScriptRun& r, const ScriptCommand& c) { r.runtime.SetFocus(c.args[0] == "gained"); }});
    ScriptCommands::Register({"pause", "pause on|off (the app sent to the background)",
                              [](A a) -> std::string { return a.size() == 1 && (a[0] == "on" || a[0] == "off") ? "" : "expects on or off"; },
                              [](ScriptRun& r, const ScriptCommand& c) { r.runtime.SetAppPaused(c.args[0] == "on"); }});
    ScriptCommands::Register({"net", "net on|off",
                              [](A a) -> std::string { return a.size() == 1 && (a[0] == "on" || a[0] == "off") ? "" : "expects on or off"; },
                              [](ScriptRun&, const ScriptCommand& c) { Simulation::SetOnline(c.args[0] == "on"); }});
    ScriptCommands::Register({"fill", "fill on|off (whether the ad network has ads)",
                              [](A a) -> std::string { return a.size() == 1 && (a[0] == "on" || a[0] == "off") ? "" : "expects on or off"; },
                              [](ScriptRun&, const ScriptCommand& c) { Simulation::SetAdFill(c.args[0] == "on"); }});
    ScriptCommands::Register({"clock", "clock +SECONDS|-SECONDS (moves the wall clock)",
                              [](A a) -> std::string {
                                  double d;
                                  return a.size() == 1 && ParseDouble(a[0], d) ? "" : "expects a number of seconds";
                              },
                              [](ScriptRun&, const ScriptCommand& c) {
                                  double d = 0;
                                  // ParseDouble drops a plus and keeps a minus, so "+3600" shifts
                                  // by 3600 and "-3600" by -3600.
                                  ParseDouble(c.args[0], d);
                                  Platform::WallClock().Shift(d);
                              }});
    ScriptCommands::Register(
        {"pref", "pref KEY int|float|string VALUE | pref KEY delete",
         [](A a) -> std::string {
             // Tested first, since the delete form has two words and would fail the count below.
             if (a.size() == 2 && a[1] == "delete") return {};
             if (a.size() < 3) return "expects a key, a type and a value";
             double d;
             int i;
             if (a[1] == "int") return a.size() == 3 && ParseInt(a[2], i) ? "" : "an int value is a whole number";
             if (a[1] == "float") return a.size() == 3 && ParseDouble(a[2], d) ? "" : "a float value is a number";
             if (a[1] == "string") return {};
             return "the type is int, float or string";
         },
         [](ScriptRun&, const ScriptCommand& c) {
             auto& prefs = Platform::Prefs();
             if (c.args[1] == "delete") return prefs.DeleteKey(c.args[0]);
             if (c.args[1] == "int") {
                 int i = 0;
                 ParseInt(c.args[2], i);
                 prefs.SetInt(c.args[0], i);
             } else if (c.args[1] == "float") {
                 double d = 0;
                 ParseDouble(c.args[2], d);
                 prefs.SetFloat(c.args[0], static_cast<float>(d));
             } else {
                 std::string v;
                 // Split has dropped the blanks, so the words are joined again with single spaces:
                 // a value written as a, three spaces, b is stored as "a b".
                 for (std::size_t i = 2; i < c.args.size(); ++i) v += (i > 2 ? " " : "") + c.args[i];
                 prefs.SetString(c.args[0], v);
             }
         }});
    ScriptCommands::Register({"call", "call OBJECT/PATH METHOD [ARG] (a method that data may call)",
                              [](A a) { return CheckCount(a, 2, 3); },
                              [](ScriptRun& r, const ScriptCommand& c) {
                                  SceneObject* o = r.runtime.FindByPath(c.args[0]);
                                  if (!o) {
                                      Log::Error("Script line {}: no object \"{}\"", c.line, Printable(c.args[0]));
                                      return;
                                  }
                                  MethodArg arg;
                                  if (c.args.size() == 3) {
                                      int i;
                                      double d;
                                      // A number fills both slots, so a method taking a float
                                      // gets 3 from "3" as one taking an int gets 3 from "3.0".
                                      if (ParseInt(c.args[2], i)) {
                                          arg = MethodArg::Int(i);
                                          arg.f = static_cast<float>(i);
                                      } else if (ParseDouble(c.args[2], d)) {
                                          arg = MethodArg::Float(static_cast<float>(d));
                                          // Converting a double outside int's range is undefined,
                                          // so this slot is filled only below 2e9, a little under
                                          // the limit of 2147483647. "2.7" gives the float 2.7 and
                                          // the int 2; "3000000000" is too big for ParseInt, comes
                                          // here as a double and leaves the int slot alone.
                                          if (std::fabs(d) < 2e9) arg.i = static_cast<int>(d);
                                      } else {
                                          arg = MethodArg::String(c.args[2]);
                                      }
                                  }
                                  // A result of 0 is taken to mean that nothing was called; it is
                                  // logged and the script goes on.
                                  if (InvokeByName(*o, c.args[1], arg) == 0)
                                      Log::Error("Script line {}: \"{}\" has no method \"{}\"", c.line, Printable(c.args[0]), Printable(c.args[1]));
                              }});
    ScriptCommands::Register({"load", "load SCENE (a developer shortcut)", [](A a) { return CheckCount(a, 1, 1); },
                              [](ScriptRun& r, const ScriptCommand& c) { r.runtime.LoadScene(c.args[0]); }});
    // Only raises the flag; RunDue sees it before its next command and leaves the rest unrun.
    ScriptCommands::Register({"quit", "quit", [](A a) { return CheckCount(a, 0, 0); }, [](ScriptRun& r, const ScriptCommand&) { r.quit = true; }});
}

} // namespace vz
