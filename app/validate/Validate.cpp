/*
 * Plays a game's content in a private runtime and gathers the broken data rules into one report.
 * ValidateContent first sets up the global state, then has BootScene cut a small scene out of the
 * loading scene's JSON and loads it, so that the room list singleton exists before the rule groups
 * run. Each group runs behind its own catch, sharing the runtime and the report through
 * ValidationRun. RunValidate wraps this for the command line and turns the report into printed
 * lines and an exit code.
 */
#include "app/validate/Validate.h"

#include "app/validate/ValidationRun.h"
#include "engine/EngineTypes.h"
#include "engine/content/Content.h"
#include "engine/scene/Runtime.h"
#include "game/GameTypes.h"
#include "game/core/CoinCounter.h"
#include "game/core/InstantiateRequiredObjects.h"
#include "game/core/PlayerData.h"
#include "game/core/ScenesInGames.h"
#include "game/player/CoinManager.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/Random.h"

#include <fmt/format.h>

#include <filesystem>
#include <ostream>
#include <set>

namespace vz {

namespace {

constexpr const char* kBootScene = "ValidateBoot";
constexpr const char* kRequiredList = "_listForInstantiateObjectsInScene";
constexpr const char* kInterface = "InGameCanvas";

// The loading scene's room services alone (the room list, the required objects, the pools,
// the effects), so that each room scene is played with what the game plays it with; nothing
// else of the loading scene (its flow would go on to the menu).
std::string BootScene(ValidationRun& run) {
    // The empty root list means that the early return below still gives AddScene valid JSON, a
    // scene without objects.
    nlohmann::json boot = {{"objects", nlohmann::json::array()}};
    const std::optional<nlohmann::json> loading = run.SceneJson(ValidationRun::kLoadingScene);
    if (!loading) {
        run.Report().Fail("services", std::string(ValidationRun::kLoadingScene), "",
                          "the loading scene is missing or not JSON: no room list and no room services to play the rooms with");
        return boot.dump();
    }
    static const std::set<std::string> services = {"InstantiateRequiredObjects", "PoolManager", "ParticleManager"};
    if (auto roots = loading->find("objects"); roots != loading->end() && roots->is_array()) {
        for (const auto& root : *roots) {
            if (!root.is_object()) continue;
            // A root stays when it is made from the Sequencing template or carries one of the
            // services itself. Only the root's own components are looked at, so a service on a
            // child does not keep its root.
            bool keep = ValidationRun::Text(root, "template") == "Sequencing";
            for (const std::string& type : services) keep = keep || !ValidationRun::ComponentsOfType(root, type).empty();
            if (!keep) continue;
            // The room's interface (its HUD, tutorial and screens) is no scene data of the rooms,
            // and its tutorial would hold room 0 paused.
            nlohmann::json entry = root;
            // The filter works on the copy, since `loading` is const, and touches every component
            // that holds such a list, whatever its type.
            if (auto components = entry.find("components"); components != entry.end() && components->is_array())
                for (auto& c : *components)
                    if (c.is_object() && c.contains(kRequiredList) && c[kRequiredList].is_array()) {
                        // The order of the other names is kept: ["A", "InGameCanvas", "B"] becomes
                        // ["A", "B"].
                        nlohmann::json kept = nlohmann::json::array();
                        for (const auto& name : c[kRequiredList])
                            if (name != kInterface) kept.push_back(name);
                        c[kRequiredList] = kept;
                    }
            boot["objects"].push_back(entry);
        }
    }
    return boot.dump();
}

// Runs one rule group and turns an exception into a "check" finding, so the groups after it still
// run. Findings the group reported before it threw stay in the report.
template <class F> void Guarded(ValidationRun& run, std::string_view group, F&& check) {
    try {
        check();
    } catch (const std::exception& e) {
        run.Report().Fail("check", group, "", fmt::format("the check stopped on broken data: {}", e.what()));
    }
}

} // namespace

ValidationReport ValidateContent(std::unique_ptr<Content> content, const ValidateOptions& options) {
    ValidationReport report;
    Platform::UseMemoryStandIns();
    // With a fixed seed, random draws during the check start from the same state on each run.
    Random::Seed(1);
    // The checkpoint scheme keeps a scene's checkpoints as objects (the others put their
    // places aside and remove them).
    PlayerData::SetSelectedMovement(static_cast<int>(Enumerations::MovementType::CHECKPOINT_MOVE));
    RegisterEngineTypes();
    RegisterGameTypes();
    // Clears what an earlier runtime may have left in these statics; otherwise the null test after
    // the boot could pass on an old room list.
    ScenesInGames::Instance = nullptr;
    CoinManager::Instance = nullptr;
    {
        // Taken before the move empties `content`. The pointer is used only inside this block,
        // while the runtime that received the content is alive.
        Content* raw = content.get();
        Runtime runtime(std::move(content));
        runtime.SetFrameClock(std::make_unique<SimulatedFrameClock>(1.0 / 60.0));
        ValidationRun run(runtime, report);
        for (const std::string& e : raw->IndexErrors()) report.Fail("references", "content", "", e);
        Guarded(run, "services", [&] {
            raw->AddScene(kBootScene, BootScene(run));
            // The load is applied at once when LoadScene accepts it, so the frame below already
            // runs with the boot scene and the room list can be looked for right after.
            if (runtime.LoadScene(kBootScene)) runtime.ApplyPendingLoad();
            runtime.Frame();
            if (!ScenesInGames::Instance)
                report.Fail("room-list", std::string(ValidationRun::kLoadingScene), "",
                            "there is no room list (the Sequencing template's ScenesInGames): no room can be played");
            if (InstantiateRequiredObjects* required = InstantiateRequiredObjects::Instance.Get())
                required->InstantiateObjectsForScene();
        });
        Guarded(run, "references", [&] { CheckReferences(run); });
        Guarded(run, "room list", [&] { CheckRoomList(run); });
        Guarded(run, "room scenes", [&] { CheckRoomScenes(run, options.onlyRoom); });
        Guarded(run, "menu data", [&] { CheckMenuData(run); });
    }
    // The block above has ended and the runtime with it, so the statics are cleared once more
    // before a later caller can read them. The report lives on because its findings hold their own
    // strings.
    ScenesInGames::Instance = nullptr;
    CoinManager::Instance = nullptr;
    Platform::Reset();
    return report;
}

int RunValidate(const std::string& contentDir, std::ostream& out) {
    std::error_code ec;
    // The overload with an error code does not throw, so a path that cannot be examined ends in
    // the same message and exit code as a missing folder.
    if (!std::filesystem::is_directory(contentDir, ec)) {
        out << "vezer validate: no content folder at " << contentDir << "\n";
        return 1;
    }
    Log::SetConsole(false);   // what the content's loading logs is in the findings
    ValidationReport report;
    try {
        // Default options leave onlyRoom at −1, so the command checks every room. Reading the
        // folder is inside the try as well, so an exception there also ends in exit code 1.
        report = ValidateContent(Content::FromFolder(contentDir));
    } catch (const std::exception& e) {
        out << "vezer validate: " << contentDir << ": the check stopped on broken content: " << e.what() << "\n";
        return 1;
    }
    for (const ValidationFinding& f : report.Findings()) out << f.Line() << "\n";
    for (const std::string& note : report.AbsentNotes()) out << note << "\n";
    // A set counts a rule once however often it breaks: three findings with the rules a, a and b
    // print as "3 breaks of 2 rules".
    std::set<std::string> rules;
    for (const ValidationFinding& f : report.Findings()) rules.insert(f.rule);
    // Absent notes do not matter here, since Passed looks at the findings alone: content that
    // lacks a rule's objects can still return 0.
    if (report.Passed()) {
        out << "vezer validate: " << contentDir << ": every rule holds\n";
        return 0;
    }
    out << "vezer validate: " << contentDir << ": " << report.Findings().size() << " breaks of " << rules.size() << " rules\n";
    return 1;
}

} // namespace vz
