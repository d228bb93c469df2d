// The scene loader's way through a room and out of it when a load is refused: a scene that
// is not in the build, or one that does not build, changes nothing — no object destroyed,
// no counter moved — and the screen the fade darkened for it comes back.
#include "game/player/PlayerController.h"
#include "support/InGameUiFixture.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

class SceneLoading : public InGameUiFixture {
protected:
    // Room 0 has three scenes; the third names a template the content lacks. There is no
    // "BuildingScene" (the village is not in this build, as in the shipped game).
    void EnterRoom() {
        Heroine();
        Room("R1", {.points = StraightPath(6)});
        Room("R2", {.points = StraightPath(6)});
        content->AddScene("R3", R"({"objects": [{"template": "NoSuchTemplate"}]})");
        content->AddScene("MenuScene", R"({"objects": [{"name": "Menu"}]})");
        Interface({}, {{{"R1", "R2", "R3"}}, {{"R1", "R2"}}});
        EnterUi(1);
        SceneLoader::Instance->LoadScene();   // on to the room's second scene
        Frames(40);                           // its fade-out is over
        ASSERT_EQ(runtime->ActiveScene().name, "R2");
        log.Clear();
    }
    SceneLoader& Loader() { return *SceneLoader::Instance; }
    CanvasGroup& Fade() { return *runtime->FindByPath("FadePanel/Panel")->GetComponent<CanvasGroup>(); }
    // What a refused load must leave alone.
    struct Snapshot {
        std::string scene;
        int current, retry;
        Ref<PlayerController> heroine;
        ObjectRef canvas;
    };
    Snapshot Now() {
        return {runtime->ActiveScene().name, Loader().CurrentScene(), Loader().SceneNumberToTryAgain(), PlayerController::Instance,
                ObjectRef(runtime->FindByPath("InGameCanvas"))};
    }
    void ExpectUnchanged(const Snapshot& before) {
        const Snapshot after = Now();
        EXPECT_EQ(after.scene, before.scene);
        EXPECT_EQ(after.current, before.current);
        EXPECT_EQ(after.retry, before.retry);
        EXPECT_TRUE(before.heroine) << "the heroine was destroyed";
        EXPECT_TRUE(before.canvas) << "the in-game canvas was destroyed";
    }
};

TEST_F(SceneLoading, ARefusedLoadLeavesTheRoomAsItWasAndTheScreenComesBack) {
    struct Case {
        const char* name;
        std::function<void(SceneLoader&)> load;
        const char* error;
    };
    const Case cases[] = {
        {"the village, not in the build", [](SceneLoader& l) { l.LoadBuildingScene(); },
         "Scene \"BuildingScene\" is not part of the content and cannot be loaded"},
        {"a next scene that does not build",
         [](SceneLoader& l) {
             l.SetLevelsToLoad({"R1", "R2", "R3"});
             l.LoadScene();
         },
         "Scene \"R3\" failed to load; staying in \"R2\""},
        {"a next scene not in the build",
         [](SceneLoader& l) {
             l.SetLevelsToLoad({"R1", "R2", "Gone"});
             l.LoadScene();
         },
         "Scene \"Gone\" is not part of the content and cannot be loaded"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        EnterRoom();
        const Snapshot before = Now();
        FadePanel::FadeInThen({[&] { c.load(Loader()); }});
        ASSERT_TRUE(RunUntil([&] { return log.Contains(c.error); }, 1.0));
        Seconds(0.6);   // the fade-out
        ExpectUnchanged(before);
        EXPECT_FLOAT_EQ(Fade().Alpha(), 0.f);
        EXPECT_FALSE(Fade().BlocksRaycasts()) << "touches still blocked";
        // The room goes on: its retry reloads the scene being played.
        Loader().LoadCurrentScene();
        Frames(2);
        EXPECT_EQ(runtime->ActiveScene().name, "R2");
        EXPECT_EQ(Loader().CurrentScene(), 2);
    }
}

// A room with a scene that does not build is not started at all: nothing spawned, the menu.
TEST_F(SceneLoading, ARoomWithASceneThatDoesNotBuildIsNotStarted) {
    EnterRoom();
    Loader().LoadMenuScene();
    Frames(2);
    ASSERT_EQ(runtime->ActiveScene().name, "MenuScene");
    ASSERT_FALSE(PlayerController::Instance);
    log.Clear();
    Loader().StartRoomByIndex(0);
    Frames(2);
    EXPECT_TRUE(log.Contains("Room 0 cannot be played: its scene \"R3\" does not build; opening the menu"));
    EXPECT_EQ(runtime->ActiveScene().name, "MenuScene");
    EXPECT_FALSE(PlayerController::Instance);
    EXPECT_EQ(runtime->FindByPath("InGameCanvas"), nullptr);
}

} // namespace
} // namespace vz::test
