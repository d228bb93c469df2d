/*
 * Gives the rule checks forgiving access to the content: a missing file, broken JSON or an absent
 * field comes back as an empty result. Scene and template texts both go through Parsed, and the
 * static helpers then pick fields and components out of the JSON. Rooms differs in that it reads
 * the live singleton left by the boot scene, not a file.
 */
#include "app/validate/ValidationRun.h"

#include "engine/content/Content.h"
#include "engine/scene/Runtime.h"
#include "game/core/ScenesInGames.h"

namespace vz {

namespace {
std::optional<nlohmann::json> Parsed(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    // With exceptions off, a syntax error gives a discarded value, which the next line turns into
    // nullopt.
    nlohmann::json json = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/true);
    if (json.is_discarded()) return std::nullopt;
    return json;
}
} // namespace

Content& ValidationRun::GetContent() { return _runtime.GetContent(); }

const std::vector<ScenesForSingleGame>& ValidationRun::Rooms() const {
    // Static, because the function returns a reference and needs a lasting empty list when no room
    // list exists.
    static const std::vector<ScenesForSingleGame> none;
    const ScenesInGames* scenes = ScenesInGames::Instance.Get();
    return scenes ? scenes->ScenesSingleGame() : none;
}

std::optional<nlohmann::json> ValidationRun::SceneJson(std::string_view name) { return Parsed(GetContent().SceneText(name)); }
std::optional<nlohmann::json> ValidationRun::TemplateJson(std::string_view name) { return Parsed(GetContent().TemplateText(name)); }

std::string ValidationRun::Text(const nlohmann::json& object, std::string_view key) {
    if (!object.is_object()) return {};
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The pointers lead into `object`, so it must outlive the result and stay unchanged while they are
// used.
std::vector<const nlohmann::json*> ValidationRun::ComponentsOfType(const nlohmann::json& object, std::string_view type) {
    std::vector<const nlohmann::json*> out;
    auto components = object.find("components");
    if (components == object.end() || !components->is_array()) return out;
    for (const auto& c : *components)
        if (Text(c, "type") == type) out.push_back(&c);
    return out;
}

} // namespace vz
