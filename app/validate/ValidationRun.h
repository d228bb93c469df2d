#pragma once
// What the rules of `vezer validate` share: the runtime built over the content (booted with
// the loading scene's room services, so a room scene loads as it does in the game), the
// report, the room list, and the content's files read as JSON for the rules that need only
// the data.
#include "app/validate/ValidationReport.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vz {
class Content;
class Runtime;
}
struct ScenesForSingleGame;

namespace vz {

class ValidationRun {
public:
    // The scene whose room services (the room list, the required objects, pools, effects)
    // the rooms are played with.
    static constexpr std::string_view kLoadingScene = "LoadingScene";
    static constexpr int kMaxObjectDepth = 128;

    ValidationRun(Runtime& runtime, ValidationReport& report) : _runtime(runtime), _report(report) {}

    Runtime& GetRuntime() { return _runtime; }
    Content& GetContent();
    ValidationReport& Report() { return _report; }
    // The room list of the content's loading scene; empty when there is none.
    const std::vector<ScenesForSingleGame>& Rooms() const;

    // A scene's or template's file as JSON; nothing when it is missing or not JSON (the
    // content loader tells that as a load error).
    std::optional<nlohmann::json> SceneJson(std::string_view name);
    std::optional<nlohmann::json> TemplateJson(std::string_view name);

    // Every object of a file's JSON (a scene's roots and a template's root, with their
    // children), depth first; `visit(object)` for each. Objects nested deeper than the content
    // loader reads (which refuses such a file) are not visited.
    template <class F> static void ForEachObject(const nlohmann::json& object, F&& visit, int depth = 0) {
        if (!object.is_object() || depth > kMaxObjectDepth) return;
        visit(object);
        if (auto c = object.find("children"); c != object.end() && c->is_array())
            for (const auto& child : *c) ForEachObject(child, visit, depth + 1);
    }
    template <class F> static void ForEachObjectOfFile(const nlohmann::json& file, F&& visit) {
        if (auto roots = file.find("objects"); file.is_object() && roots != file.end() && roots->is_array()) {
            for (const auto& root : *roots) ForEachObject(root, visit);
        } else {
            ForEachObject(file, visit);
        }
    }
    // The text of an object's field; "" when it is missing or no text.
    static std::string Text(const nlohmann::json& object, std::string_view key);
    // The components of a JSON object of the given type.
    static std::vector<const nlohmann::json*> ComponentsOfType(const nlohmann::json& object, std::string_view type);

private:
    Runtime& _runtime;
    ValidationReport& _report;
};

// The rule groups (each file of app/validate/ holds one).
void CheckReferences(ValidationRun& run);     // every scene and template builds; named templates present
void CheckRoomList(ValidationRun& run);       // room list, relic pieces, shuffle, progress bar, tutorial
void CheckRoomScenes(ValidationRun& run, int onlyRoom);   // every room scene (or one room's), loaded in its room's layout
void CheckMenuData(ValidationRun& run);       // the village's slot names, the wheel's rewards

} // namespace vz
