// Every template, sprite, sound and animation controller a scene names is there: each scene
// and template of the content builds (the content loader refuses a reference to anything
// missing, naming the file and the place), and the templates named by plain text — the
// room's required objects — exist.
#include "app/validate/ValidationRun.h"

#include "engine/content/Content.h"
#include "engine/scene/SceneObject.h"
#include "game/core/InstantiateRequiredObjects.h"

#include <fmt/format.h>

namespace vz {

namespace {
// The errors the content logged since `from`, each a finding of `where`.
void ReportLoadErrors(ValidationRun& run, std::size_t from, std::string_view where) {
    const auto& errors = run.GetContent().LoadErrors();
    for (std::size_t i = from; i < errors.size(); ++i) run.Report().Fail("references", where, "", errors[i]);
}
} // namespace

void CheckReferences(ValidationRun& run) {
    Content& content = run.GetContent();
    ReportLoadErrors(run, 0, "content");   // the assets and catalogues
    for (const std::string& scene : content.SceneNames()) {
        const std::size_t before = content.LoadErrors().size();
        if (!content.ScenePrototype(scene) && content.LoadErrors().size() == before)
            run.Report().Fail("references", scene, "", "the scene does not build");
        ReportLoadErrors(run, before, scene);
    }
    for (const std::string& name : content.TemplateNames()) {
        const std::size_t before = content.LoadErrors().size();
        if (!content.TemplateRoot(name) && content.LoadErrors().size() == before)
            run.Report().Fail("references", name, "", "the template does not build");
        ReportLoadErrors(run, before, name);
    }
    // The required objects are named by text: each is built the first time a room spawns it.
    const std::optional<nlohmann::json> loading = run.SceneJson(ValidationRun::kLoadingScene);
    if (!loading) return;
    ValidationRun::ForEachObjectOfFile(*loading, [&](const nlohmann::json& object) {
        for (const nlohmann::json* c : ValidationRun::ComponentsOfType(object, "InstantiateRequiredObjects")) {
            auto list = c->find("_listForInstantiateObjectsInScene");
            if (list == c->end() || !list->is_array()) continue;
            for (const auto& name : *list)
                if (!name.is_string() || !content.HasTemplate(name.get<std::string>()))
                    run.Report().Fail("references", ValidationRun::kLoadingScene, ValidationRun::Text(object, "name"),
                                      fmt::format("the required object {} is no template: every room would lack it", name.dump()));
        }
    });
}

} // namespace vz
