// The shipped content builds: every scene and template, every asset and catalogue, with
// the game's types — a designer's typo fails here, not in play.
#include "engine/content/Content.h"
#include "game/GameTypes.h"
#include "support/RuntimeFixture.h"

#include <filesystem>

namespace vz::test {
namespace {

class ShippedContent : public RuntimeFixture {};

TEST_F(ShippedContent, EverySceneTemplateAndAssetBuildsWithoutErrors) {
    RegisterGameTypes();
    content = Content::FromFolder(VZ_TEST_CONTENT_DIR);
    Runtime& rt = Start();
    Content& c = rt.GetContent();
    EXPECT_TRUE(c.IndexErrors().empty()) << c.IndexErrors().front();
    namespace fs = std::filesystem;
    int scenes = 0, templates = 0;
    for (const auto& e : fs::recursive_directory_iterator(fs::path(VZ_TEST_CONTENT_DIR) / "scenes"))
        if (e.path().extension() == ".json") {
            EXPECT_NE(c.ScenePrototype(e.path().stem().string()), nullptr) << e.path();
            ++scenes;
        }
    for (const auto& e : fs::recursive_directory_iterator(fs::path(VZ_TEST_CONTENT_DIR) / "templates"))
        if (e.path().extension() == ".json") {
            EXPECT_NE(c.TemplateRoot(e.path().stem().string()), nullptr) << e.path();
            ++templates;
        }
    for (const auto& e : c.LoadErrors()) ADD_FAILURE() << e;
    EXPECT_GT(scenes, 0);
    EXPECT_GT(templates, 0);
    // Every scene of the build list exists.
    for (int i = 0; i < c.BuildSceneCount(); ++i) EXPECT_NE(c.SceneAtBuildIndex(i), nullptr) << i;
}

} // namespace
} // namespace vz::test
