// The menu's data read as written: the village's slot buttons, whose names are the keys their
// built marks are stored under, and the wheel's rewards, drawn by their chances. Both are
// read from the files (the types they name need not be in this build), and a content
// without them is told as such, not as a break.
#include "app/validate/ValidationRun.h"

#include "engine/content/Content.h"

#include <fmt/format.h>

#include <cmath>
#include <map>

#if __has_include("game/core/GameKeys.h")
#include "game/core/GameKeys.h"
// The key check in CheckVillageSlots compiles only where the game's key header is there to
// include. A build without that header still checks names for being empty or shared, but compares
// none with the game's own keys.
#define VZ_VALIDATE_GAME_KEYS 1
#else
#define VZ_VALIDATE_GAME_KEYS 0
#endif

namespace vz {

namespace {

// The village buttons that keep a mark under their own object's name.
constexpr std::string_view kVillageButtons[] = {"SectorButtonNew", "BuildingScreenButton"};
constexpr std::size_t kWheelSlots = 8;
constexpr double kAllChances = 100.0;

// One parsed scene or template. It holds its own copy of the JSON, and the name is what a finding
// is filed under.
struct File {
    std::string name;
    nlohmann::json json;
};

// Scenes come first, then templates. A file whose JSON cannot be had is left out here without a
// finding, so the rules below see just what could be read.
std::vector<File> AllFiles(ValidationRun& run) {
    std::vector<File> files;
    for (const std::string& scene : run.GetContent().SceneNames())
        if (auto json = run.SceneJson(scene)) files.push_back({scene, std::move(*json)});
    for (const std::string& name : run.GetContent().TemplateNames())
        if (auto json = run.TemplateJson(name)) files.push_back({name, std::move(*json)});
    return files;
}

// Names are counted per file, so the same name in two different files is not reported. Buttons
// named "A", "A" and "" in one file give two findings: one for the unnamed button, one for the
// shared "A".
void CheckVillageSlots(ValidationRun& run, const std::vector<File>& files) {
    bool any = false;
    for (const File& file : files) {
        std::map<std::string, int> names;
        ValidationRun::ForEachObjectOfFile(file.json, [&](const nlohmann::json& object) {
            bool button = false;
            // The flag is or-ed over both types, so an object that carries both still counts as
            // one button and does not look like a duplicate of itself.
            for (std::string_view type : kVillageButtons) button = button || !ValidationRun::ComponentsOfType(object, type).empty();
            if (!button) return;
            any = true;
            ++names[ValidationRun::Text(object, "name")];
        });
        for (const auto& [name, count] : names) {
            if (name.empty()) {
                run.Report().Fail("village-slots", file.name, "", fmt::format("{} village buttons have no name: none can keep that it was built", count));
                // The empty name has had its finding; going on to the next name keeps it from also
                // being told as shared.
                continue;
            }
            if (count > 1)
                run.Report().Fail("village-slots", file.name, name,
                                  fmt::format("{} village buttons share the name: building one marks them all", count));
#if VZ_VALIDATE_GAME_KEYS
            if (IsGameKey(name))
                run.Report().Fail("village-slots", file.name, name,
                                  "the button's name is a key the game keeps a value of its own under: building it would write over that value");
#endif
        }
    }
    // A button counts as present even when its name has failed, so absence is told only when no
    // file holds one.
    if (!any) run.Report().Absent("village-slots", "no village buttons (SectorButtonNew, BuildingScreenButton) in any scene or template");
}

// A wheel's reward list: eight, each chance a finite number of 0 or more, adding up to 100.
void CheckRewardList(ValidationRun& run, const std::string& file, const nlohmann::json& rewards) {
    if (!rewards.is_array()) {
        run.Report().Fail("wheel-rewards", file, "SpinningWheel", "its _listOfReward is not a list");
        return;
    }
    // A wrong count does not end the check: the chances that are there are still read and summed.
    if (rewards.size() != kWheelSlots)
        run.Report().Fail("wheel-rewards", file, "SpinningWheel",
                          fmt::format("it has {} rewards for its {} slots", rewards.size(), kWheelSlots));
    double sum = 0.0;
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        const nlohmann::json& r = rewards[i];
        const auto chance = r.is_object() ? r.find("Chance") : r.end();
        // The order of these tests matters: the entry must be an object before its iterator is
        // used, and the value a number before get<double>, which throws on other types. Negative
        // chances are refused here because the sum could hide them: 110 and -10 also make 100.
        if (!r.is_object() || chance == r.end() || !chance->is_number() || !std::isfinite(chance->get<double>()) ||
            chance->get<double>() < 0.0) {
            run.Report().Fail("wheel-rewards", file, "SpinningWheel", fmt::format("reward {} has no chance of 0 or more", i));
            // Leaving at the first bad chance avoids a second, misleading finding about a sum that
            // is only partly added up.
            return;
        }
        sum += chance->get<double>();
    }
    // Decimal fractions are not exact in a double, so the sum is compared with a small tolerance:
    // 99.9995 passes, 99.99 is reported.
    if (std::abs(sum - kAllChances) > 1e-3)
        run.Report().Fail("wheel-rewards", file, "SpinningWheel",
                          fmt::format("its chances add up to {}, not {}: the draw would favour the rewards wrongly", sum, kAllChances));
}

void CheckWheel(ValidationRun& run, const std::vector<File>& files) {
    bool any = false;
    for (const File& file : files) {
        ValidationRun::ForEachObjectOfFile(file.json, [&](const nlohmann::json& object) {
            for (const nlohmann::json* wheel : ValidationRun::ComponentsOfType(object, "SpinningWheel")) {
                any = true;
                auto list = wheel->find("_listOfReward");
                if (list == wheel->end()) {
                    run.Report().Fail("wheel-rewards", file.name, "SpinningWheel", "it has no rewards (_listOfReward)");
                    continue;
                }
                CheckRewardList(run, file.name, *list);
            }
            // A placed wheel whose rewards the scene sets anew.
            auto set = object.find("set");
            // This leaves the visit of this one object; the walk goes on to the file's other
            // objects.
            if (set == object.end() || !set->is_object()) return;
            for (const auto& [key, fields] : set->items()) {
                // The colon is part of the match: a key such as "Wheel:SpinningWheel" is taken, a
                // bare "SpinningWheel" is not. The list set here is held to the same rules as a
                // wheel's own, so it must be complete in itself.
                constexpr std::string_view kSetOnWheel = ":SpinningWheel";
                const std::string_view k(key);
                if (!k.ends_with(kSetOnWheel) || !fields.is_object() || !fields.contains("_listOfReward"))
                    continue;
                any = true;
                CheckRewardList(run, file.name, fields["_listOfReward"]);
            }
        });
    }
    if (!any) run.Report().Absent("wheel-rewards", "no spinning wheel (SpinningWheel) in any scene or template");
}

} // namespace

void CheckMenuData(ValidationRun& run) {
    const std::vector<File> files = AllFiles(run);
    CheckVillageSlots(run, files);
    CheckWheel(run, files);
}

} // namespace vz
