// A singleton a behaviour needs and the scene lacks: the step is skipped and a warning names
// both, once per scene.
#include "game/GameTypes.h"
#include "game/core/InGameEvents.h"
#include "game/core/NeededInstance.h"
#include "game/ingame_ui/GameHUD.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

namespace vz::test {
namespace {

// Loads a scene that holds only the in-game screen control and fires game events at it, so the
// singletons its handlers need are absent. Counting log lines shows one warning for each missing
// instance in a scene. Scenes A and B share the same JSON, so only the scene change can explain a
// repeated warning.
class MissingSingletons : public RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        RegisterGameTypes();
        const char* scene = R"({"objects": [{"name": "Canvas", "components": [{"type": "InGameScreenControl"}]}]})";
        content->AddScene("A", scene);
        content->AddScene("B", scene);
        Start();
        LoadNow("A");
    }
};

TEST_F(MissingSingletons, AreNamedOncePerSceneWithWhoNeededThem) {
    const std::string hud = "InGameScreenControl needs the GameHUD and there is none in this scene";
    InGameEvents::OnReachNextlevel();
    // The repeat that must add no second line.
    InGameEvents::OnReachNextlevel();
    EXPECT_EQ(log.Count(hud), 1);
    InGameEvents::OnRoomPassed();   // two others, each named
    InGameEvents::OnRoomPassed();
    EXPECT_EQ(log.Count("InGameScreenControl needs the InGameCanvas"), 1);
    EXPECT_EQ(log.Count("InGameScreenControl needs the VictoryScreen"), 1);
    LoadNow("B");
    InGameEvents::OnReachNextlevel();
    // The log is not cleared between scenes, so 2 is one warning from A and one from B.
    EXPECT_EQ(log.Count(hud), 2);
}

TEST_F(MissingSingletons, AnInstanceThereIsHandedOverSilently) {
    SceneObject* o = runtime->CreateObject("HUD");
    GameHUD* hud = o->AddComponent<GameHUD>();
    // The same pointer must come back, not merely some HUD.
    EXPECT_EQ(NeededInstance<GameHUD>("a test"), hud);
    EXPECT_FALSE(log.Contains("needs the GameHUD"));
}

} // namespace
} // namespace vz::test
