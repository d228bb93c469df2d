// Scene, template, configuration-asset (animation controllers among them) and catalogue JSON
// (vz::Content with the engine's and the game's types). The input's first line says what
// the rest is: "scene", "template", "assets" or "catalog KIND"; the shipped templates,
// assets and catalogues are there too (a fuzzed asset or catalogue replaces the shipped
// one of its name). The game stands in a small scene, then loads a scene made of the input
// (a template: a scene that spawns it; an asset or catalogue: a scene of the shipped
// templates that use them) and runs a few frames.
// Contract: no crash; every error names the file it comes from ("scenes/Fuzz.json: …");
// a scene that fails to load leaves the game in its scene, with an error naming the fuzzed
// file (or, for assets and catalogues, a shipped file that needs what it lacks).
#include "engine/EngineTypes.h"
#include "engine/content/Content.h"
#include "engine/scene/Runtime.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/ShippedContent.h"
#include "game/GameTypes.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "platform/Simulation.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr const char* kBase = R"({"objects": [{"name": "Keeper"}]})";
// The shipped templates whose parts read the assets and catalogues.
constexpr const char* kShowcase = R"({"objects": [{"template": "Vezer"}, {"template": "Checkpoint"},
  {"template": "SpikeTrap"}, {"template": "SpearTrap"}, {"template": "TermsCanvas"}, {"template": "PlayerHit"}]})";

// Every error starts with the name of a content file.
bool NamesAFile(const std::string& error, const std::vector<std::string>& labels) {
    for (const auto& l : labels)
        if (error.rfind(l + ": ", 0) == 0) return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vz::fuzz::QuietConsole();
    vz::RegisterEngineTypes();
    RegisterGameTypes();
    (void)vz::fuzz::Shipped();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t newline = input.find('\n');
    if (newline == std::string::npos) return 0;
    const std::string kind = input.substr(0, newline);
    std::string body = input.substr(newline + 1);
    const vz::fuzz::ShippedContent& shipped = vz::fuzz::Shipped();

    auto content = std::make_unique<vz::Content>();
    std::vector<std::string> labels = {"scenes/FuzzBase.json", "scenes/Fuzz.json"};
    std::vector<std::string> fuzzedLabels;   // where the errors of a failed load may point
    content->AddScene("FuzzBase", kBase);
    if (kind == "scene") {
        content->AddScene("Fuzz", body);
        fuzzedLabels = {"scenes/Fuzz.json"};
    } else if (kind == "template") {
        content->AddTemplate("FuzzTemplate", body);
        content->AddScene("Fuzz", R"({"objects": [{"template": "FuzzTemplate"}]})");
        labels.push_back("templates/FuzzTemplate.json");
        fuzzedLabels = {"templates/FuzzTemplate.json", "scenes/Fuzz.json"};
    } else if (kind == "assets") {
        // First, so its assets win over shipped ones of the same name.
        content->AddAssets("assets/Fuzz.json", body);
        labels.push_back("assets/Fuzz.json");
        content->AddScene("Fuzz", kShowcase);
    } else if (kind.rfind("catalog ", 0) == 0 && shipped.catalogs.count(kind.substr(8))) {
        content->AddScene("Fuzz", kShowcase);
    } else {
        return 0;
    }
    for (const auto& [name, text] : shipped.templates) {
        if (name == "FuzzTemplate") continue;
        content->AddTemplate(name, text);
        labels.push_back("templates/" + name + ".json");
    }
    for (const auto& [label, text] : shipped.assets) {
        content->AddAssets(label, text);
        labels.push_back(label);
    }
    for (const auto& [catalog, text] : shipped.catalogs) {
        const bool fuzzed = kind == "catalog " + catalog;
        content->AddCatalog(catalog, fuzzed ? body : text);
        labels.push_back("catalogs/" + catalog + ".json");
    }
    if (kind != "scene" && kind != "template") fuzzedLabels = labels;   // a lack shows where it is needed

    vz::Platform::UseMemoryStandIns();
    vz::Simulation::Reset();
    vz::Random::Seed(1);
    {
        vz::Runtime runtime(std::move(content));
        vz::Content& c = runtime.GetContent();
        VZ_FUZZ_REQUIRE(runtime.LoadScene("FuzzBase"), "the base scene is known");
        runtime.ApplyPendingLoad();
        VZ_FUZZ_REQUIRE(runtime.ActiveScene().name == "FuzzBase", "the base scene loads whatever the assets hold");
        const std::size_t errorsBefore = c.LoadErrors().size();

        // A scene that does not build is refused at the request (and the request says so).
        const bool taken = runtime.LoadScene("Fuzz");
        VZ_FUZZ_REQUIRE(taken == runtime.IsLoadPending(), "a load request is pending exactly when it was taken");
        runtime.ApplyPendingLoad();
        VZ_FUZZ_REQUIRE(taken == (runtime.ActiveScene().name == "Fuzz"), "a taken load is applied, a refused one is not");
        if (runtime.ActiveScene().name != "Fuzz") {
            VZ_FUZZ_REQUIRE(runtime.ActiveScene().name == "FuzzBase", "a failed load stays in the scene");
            VZ_FUZZ_REQUIRE(runtime.FindByPath("Keeper") != nullptr, "a failed load keeps the scene's objects");
            bool named = false;
            for (std::size_t i = errorsBefore; i < c.LoadErrors().size(); ++i)
                named = named || NamesAFile(c.LoadErrors()[i], fuzzedLabels);
            VZ_FUZZ_REQUIRE(named, "a failed load names the file at fault");
        } else {
            runtime.RunFrames(3);
        }
        for (const auto& e : c.LoadErrors()) VZ_FUZZ_REQUIRE(NamesAFile(e, labels), e);
    }
    vz::Platform::Reset();
    return 0;
}
