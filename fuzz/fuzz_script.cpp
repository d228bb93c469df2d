// The runner's script language (vz::Script::Parse), then the accepted script run against a
// small UI scene. Contract: a rejected script has an error "fuzz.txt:N: …" naming a line
// of the text; an accepted one holds known commands at finite times ≥ 0, in non-decreasing
// time order (lines in file order among equal times), each on a line of the text; running
// it never crashes.
#include "app/runner/Script.h"
#include "engine/EngineTypes.h"
#include "engine/content/Content.h"
#include "engine/scene/Runtime.h"
#include "fuzz/FuzzCheck.h"
#include "platform/Platform.h"
#include "platform/Simulation.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

constexpr const char* kScene = R"({"objects": [
  {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
    {"name": "Button", "components": [{"type": "RectTransform", "sizeDelta": [200, 80]}, {"type": "Image"}, {"type": "Button"}]}]}]})";

int LineCount(std::string_view text) {
    int lines = 1;
    for (char c : text) lines += c == '\n';
    return lines;
}

void Run(vz::Script& script) {
    vz::Platform::UseMemoryStandIns();
    vz::Simulation::Reset();
    auto content = std::make_unique<vz::Content>();
    content->AddScene("Fuzz", kScene);
    vz::Runtime runtime(std::move(content));
    runtime.LoadScene("Fuzz");
    runtime.ApplyPendingLoad();
    vz::ScriptRun run{runtime};
    // A script's times may be far away; a few frames at its own times run every command.
    for (const auto& c : script.Commands()) {
        script.RunDue(run, c.time);
        if (run.quit) break;
        runtime.Frame();
    }
    vz::Platform::Reset();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vz::fuzz::QuietConsole();
    vz::RegisterEngineTypes();
    vz::RegisterBuiltinScriptCommands();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const int lines = LineCount(text);
    std::string error;
    auto script = vz::Script::Parse(text, "fuzz.txt", error);
    if (!script) {
        VZ_FUZZ_REQUIRE(error.rfind("fuzz.txt:", 0) == 0, error);
        const std::size_t colon = error.find(':', 9);
        VZ_FUZZ_REQUIRE(colon != std::string::npos && colon > 9, error);
        const int line = std::stoi(error.substr(9, colon - 9));
        VZ_FUZZ_REQUIRE(line >= 1 && line <= lines, error);
        return 0;
    }
    const auto& commands = script->Commands();
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const auto& c = commands[i];
        VZ_FUZZ_REQUIRE(std::isfinite(c.time) && c.time >= 0, c.name);
        VZ_FUZZ_REQUIRE(c.line >= 1 && c.line <= lines, c.name);
        VZ_FUZZ_REQUIRE(vz::ScriptCommands::Find(c.name) != nullptr, c.name);
        if (i > 0) {
            const auto& before = commands[i - 1];
            VZ_FUZZ_REQUIRE(before.time <= c.time, "time order at line " + std::to_string(c.line));
            if (before.time == c.time) VZ_FUZZ_REQUIRE(before.line < c.line, "file order at line " + std::to_string(c.line));
        }
    }
    Run(*script);
    return 0;
}
