// The result character (its slides, animations, camera and pop-up text) and the
// result-screen effects that fire once as their screen opens.
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/ingame_ui/CanvasAndCamera.h"
#include "game/ingame_ui/InGameUICharacter.h"
#include "game/ingame_ui/DefeathScreen.h"
#include "game/ingame_ui/LevelCompletedScreen.h"
#include "game/ingame_ui/UI_SkinAndPetCanvas.h"
#include "game/ingame_ui/VictoryScreen.h"
#include "game/ingame_ui/UiEffectScript.h"
#include "support/InGameUiFixture.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Builds a small result scene around a real controller and model, then drives slides, animation
// flags, pop-up text and one-shot effects through it. Enter must come first in a test, because the
// accessors below it dereference singletons and scene paths without a null check. Tests then call
// the controller or set a bool on the screens' animator, let frames or seconds pass, and read the
// outcome from the model's transform, the log or the children of the effect canvas.
// ResultFireworks reuses the same scene with parameters for the effects that depend on lives.
class ResultCharacter : public InGameUiFixture {
protected:
    // The boot scene, then a result scene with the character's controller and the four
    // effects; `more` adds root objects to it (each followed by a comma).
    void Enter(const std::string& more = "", const std::string& popup = R"(, "_popupTextSC": "popup:PopupText")") {
        // The four names here, the templates added in the loop and the _effectName fields in the
        // scene have to match. The lifetime of 5 outlasts the few frames a test runs, so a spawned
        // effect is still there to be counted.
        particleEffects = R"(["CharacterFx", "VictoryFx", "DefeatFx", "FinalFx"])";
        for (const char* fx : {"CharacterFx", "VictoryFx", "DefeatFx", "FinalFx"})
            content->AddTemplate(fx, fmt::format(R"({{"name": "{}", "components": [{{"type": "ParticleEffect", "burst": 1, "count": 0,
                "duration": 0.1, "lifetime": 5, "endAction": "Destroy"}}]}})", fx));
        Heroine();
        Room("R1", {.points = StraightPath(4)});
        Interface({}, {{{"R1"}}});
        // The text has two slots: `more` lands at the head of the root objects, so it ends with a
        // comma, while `popup` follows the value 300 and so begins with one. Literal braces are
        // doubled for fmt. Both result screens point at the one animator on Screens, so a flag set
        // there reaches either of them.
        content->AddScene("Result", fmt::format(R"({{"objects": [{}
          {{"name": "Screens", "components": [{{"type": "VictoryScreen", "_animator": "screens:Animator"}},
             {{"type": "DefeathScreen", "_animator": "screens:Animator"}}, {{"type": "Animator", "controller": "TestScreenStart"}}], "id": "screens"}},
          {{"name": "World", "id": "worldCamera", "components": [{{"type": "Camera"}}]}},
          {{"name": "Canvas", "id": "canvas", "components": [{{"type": "Canvas", "renderMode": "ScreenSpaceCamera", "worldCamera": "worldCamera:Camera"}},
             {{"type": "RectTransform"}},
             {{"type": "CanvasAndCamera", "_canvas": "canvas:Canvas", "_endCharacterPosition": [500, 800, 0],
               "_offsetCharacterYPosittionForVillageScreen": 300{}}}],
           "children": [
             {{"name": "Popup", "id": "popup", "components": [{{"type": "RectTransform"}}, {{"type": "PopupText", "_textPopupText": "popup:Text"}}, {{"type": "Text"}}]}},
             {{"name": "Spot", "id": "spot", "components": [{{"type": "RectTransform", "anchoredPosition": [100, 100]}}]}},
             {{"name": "Effects", "components": [
               {{"type": "UiCharacterEffect", "_spawnPosition": "spot", "_effectName": "CharacterFx"}},
               {{"type": "UiVictoryFireworksEffect", "_spawnPosition": "spot", "_effectName": "VictoryFx"}},
               {{"type": "UiDefeatFireworksEffect", "_spawnPosition": "spot", "_effectName": "DefeatFx"}},
               {{"type": "UiFinalVictoryFireworksEffect", "_spawnPosition": "spot", "_effectName": "FinalFx"}}]}}]}}]}})",
                                                more, popup));
        // The interface comes up in the boot scene before the result scene replaces it, and the
        // closing frame lets the new scene's components run once before a test touches them.
        EnterUi();
        LoadNow("Result");
        runtime->Frame();
    }
    CanvasAndCamera& Controller() { return *CanvasAndCamera::Instance; }
    InGameUICharacter& Model() { return *EffectCameraControl::Instance->UICharacter(); }
    Animator& ScreenStart() { return *runtime->FindByPath("Screens")->GetComponent<Animator>(); }
    // The names of the effects spawned so far, in order.
    std::vector<std::string> Played() {
        // Reads the live children, so an effect that has been removed drops out of the list; the
        // test that leaves the result screens relies on that.
        std::vector<std::string> names;
        for (SceneObject* e : runtime->FindByPath("EffectCamera/3DCanvas")->Children()) names.push_back(e->Name());
        return names;
    }
};

TEST_F(ResultCharacter, SlidesFromTheSameStartPointEveryTime) {
    Enter();
    // Taken before the first slide, since this is the point the second slide is measured against.
    const Vec3 start = Model().Object().Position();
    Controller().ShowAndZoomCharecter();
    EXPECT_TRUE(Model().Object().ActiveSelf());
    Seconds(0.6);   // 1 ÷ 2 per second
    EXPECT_EQ(Model().Object().Position(), Vec3(500.f, 800.f, 0.f));
    Controller().HideCharecter();
    EXPECT_FALSE(Model().Object().ActiveSelf());
    Controller().ShowAndZoomCharecter();
    // One frame is enough to tell the cases apart: a slide begun from where the model stood would
    // have zero distance to the end point, and the comparison below would fail.
    runtime->Frame();
    const Vec3 p = Model().Object().Position();
    EXPECT_LT(glm::distance(p, start), glm::distance(p, Vec3(500.f, 800.f, 0.f)));   // from the start, not from where it stood
    Seconds(0.6);
    EXPECT_EQ(Model().Object().Position(), Vec3(500.f, 800.f, 0.f));
}

TEST_F(ResultCharacter, WithAMarkerSheStandsOnItAndIsSizedWithTheInterfaceOnEveryScreen) {
    Enter("", R"(, "_popupTextSC": "popup:PopupText", "_endCharacterMarker": "spot")");
    // Recorded before the first show, so each factor applies to the designed scale. If factors
    // piled up, the third case would still be at half size after the second one's 0.5.
    const Vec3 designed = Model().Object().LocalScale();
    struct Case {
        Vec2 screen;
        float factor;
    };
    // The factor follows the width against 1080: 540 gives 0.5, while the taller 2340 screen keeps
    // 1 because its width is unchanged.
    for (const Case c : {Case{{1080.f, 1920.f}, 1.f}, Case{{540.f, 960.f}, 0.5f}, Case{{1080.f, 2340.f}, 1.f}}) {
        runtime->GetInput().SetScreenSize(c.screen);
        // The marker's position depends on the layout, so the canvas needs a frame at the new size
        // before the slide takes its target.
        runtime->Frame();   // laid out for this screen
        Controller().ShowAndZoomCharecter();
        Frames(40);         // the slide (half a second)
        const Vec3 spot = runtime->FindByPath("Canvas/Spot")->Position();
        EXPECT_NEAR(Model().Object().Position().x, spot.x, 0.01f) << c.screen.x;
        EXPECT_NEAR(Model().Object().Position().y, spot.y, 0.01f) << c.screen.x;
        EXPECT_EQ(Model().Object().Position().z, 0.f) << "the depth of the data's end position";
        EXPECT_EQ(Model().Object().LocalScale(), designed * c.factor) << c.screen.x;
    }
}

TEST_F(ResultCharacter, AfterTheVillageUnlockLaterSlidesEndAtTheNewHeight) {
    Enter();
    Controller().ShowCharacterForUnlockVillageScreen();
    EXPECT_TRUE(Model().GetAnimator()->GetBool("Dancing"));
    Seconds(0.6);
    // The height is the field's value 300 itself, in place of 800, and not a difference such as
    // 800 - 300 = 500.
    EXPECT_EQ(Model().Object().Position(), Vec3(500.f, 300.f, 0.f));
    Controller().ShowAndZoomCharecter();
    Seconds(0.6);
    EXPECT_EQ(Model().Object().Position(), Vec3(500.f, 300.f, 0.f));
}

TEST_F(ResultCharacter, StartsTheVictoryAndDefeatAnimations) {
    Enter();
    Controller().StartVictoryAnimCharacter();
    EXPECT_TRUE(Model().GetAnimator()->GetBool("Victory"));
    Controller().StartDefeathAnimCharacter();
    EXPECT_TRUE(Model().GetAnimator()->GetBool("Defeath"));
}

TEST_F(ResultCharacter, TheCameraIsTheCanvasWorldCameraOrOnARoomsResultScreensTheUiCamera) {
    Enter();
    // With no level-completed screen in the scene, the camera named in the canvas data is kept.
    EXPECT_EQ(Controller().GetCamera(), runtime->FindByPath("World")->GetComponent<Camera>());
    EXPECT_EQ(Controller().CharacterUI(), &Model());
}

TEST_F(ResultCharacter, OnARoomsResultScreensTheUiCameraDrawsTheCanvas) {
    Enter(R"({"name": "LevelCompleted", "components": [{"type": "LevelCompletedScreen"}]},
             {"name": "UI_Camera", "components": [{"type": "Camera", "orthographic": true}]},)");
    Camera* ui = runtime->FindByPath("UI_Camera")->GetComponent<Camera>();
    EXPECT_EQ(Controller().GetCamera(), ui);
    // The canvas data names World as its camera, so this equality shows that the canvas itself was
    // switched, not just the controller's answer.
    EXPECT_EQ(runtime->FindByPath("Canvas")->GetComponent<Canvas>()->WorldCamera(), ui);
}

TEST_F(ResultCharacter, ShowsAdNotAvailableThroughItsPopUpAndWithoutOneIgnoresIt) {
    struct Case {
        const char* name;
        std::string popup;   // the controller's "_popupTextSC" entry
        const char* shown;
    };
    const Case cases[] = {
        {"with its pop-up", R"(, "_popupTextSC": "popup:PopupText")", "Ad not available"},
        {"without one", "", ""},   // the scene's pop-up is not the controller's: it stays empty
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh runtime, so the fixture is torn down and set up by hand; the
        // pairs stay balanced with the calls gtest makes around the test body.
        TearDown();
        SetUp();
        Enter("", c.popup);
        Controller().SetAndShowPopupText("Ad not available");
        runtime->Frame();
        EXPECT_EQ(runtime->FindByPath("Canvas/Popup")->GetComponent<Text>()->GetText(), c.shown);
    }
}

TEST_F(ResultCharacter, WithoutAPopUpTextTheRequestIsIgnoredSilently) {
    Enter("", "");
    // Drops the lines logged while entering, so that only the request itself can fill the log.
    log.Clear();
    Controller().SetAndShowPopupText("Ad not available");
    EXPECT_THAT(log.Lines(), IsEmpty());
}

TEST_F(ResultCharacter, PetAndCoinSlidesLetThePetFlyWhenTheyEnd) {
    // Supplies the canvas whose flag the end of the slide sets; without it Instance would have
    // nothing to read.
    Enter(R"({"name": "Display", "components": [{"type": "UI_SkinAndPetCanvas"}]},)");
    Model().Object().SetActive(true);
    Model().SetPetOriginalPosition();
    Model().MovePetToPosition({0.f, 0.f, 0.f});
    // Still inside the half-second slide; the further 0.4 s brings the total to 0.6 s, past its
    // end.
    Seconds(0.2);
    EXPECT_FALSE(UI_SkinAndPetCanvas::Instance->PetStartMove());
    Seconds(0.4);
    EXPECT_TRUE(UI_SkinAndPetCanvas::Instance->PetStartMove());
}

struct FireworksCase {
    const char* name;
    const char* screenFlag;
    int hp;
    // The exact list in spawn order, so an extra effect fails the test as much as a missing one.
    std::vector<std::string> played;
};

class ResultFireworks : public ResultCharacter, public ::testing::WithParamInterface<FireworksCase> {};

TEST_P(ResultFireworks, PlayOnceByTheirScreenAndTheHeroinesLives) {
    const FireworksCase c = GetParam();
    Enter();
    // Lives are set before the flag because the effects read them once, at the moment the screen
    // opens.
    Parameters().SetCurrentHp(c.hp);
    Frames(3);
    EXPECT_THAT(Played(), IsEmpty());
    ScreenStart().SetBool(c.screenFlag, true);
    Frames(3);
    EXPECT_EQ(Played(), c.played);
    // They never look again: lives changing later, or the screen opening again, play nothing more.
    Parameters().SetCurrentHp(c.hp > 0 ? 0 : 3);
    // Lowering the flag for a frame and raising it again makes a second opening, which a check for
    // a rising flag alone would answer with more effects.
    ScreenStart().SetBool(c.screenFlag, false);
    runtime->Frame();
    ScreenStart().SetBool(c.screenFlag, true);
    Frames(3);
    EXPECT_EQ(Played(), c.played);
}

// CharacterFx plays on either screen whatever the lives. VictoryFx also needs lives above 0 and
// DefeatFx needs exactly 0, so the other two cases list CharacterFx alone. The flag names must be
// spelled as the animator has them.
INSTANTIATE_TEST_SUITE_P(
    Screens, ResultFireworks,
    ::testing::Values(FireworksCase{"VictoryWithLives", "VictoryScreenStart", 2, {"CharacterFx", "VictoryFx"}},
                      FireworksCase{"VictoryWithoutLives", "VictoryScreenStart", 0, {"CharacterFx"}},
                      FireworksCase{"DefeatWithoutLives", "DefetahScreenStart", 0, {"CharacterFx", "DefeatFx"}},
                      FireworksCase{"DefeatWithLives", "DefetahScreenStart", 1, {"CharacterFx"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResultCharacter, TheLevelCompletedScreenPlaysTheFinalFireworks) {
    Enter(R"({"name": "LevelCompleted", "components": [{"type": "LevelCompletedScreen", "_animator": "levelAnim:Animator"},
              {"type": "Animator", "controller": "TestScreenStart"}], "id": "levelAnim"},)");
    // This animator belongs to the level-completed screen alone. The flags on Screens stay false,
    // which is why CharacterFx is absent from the list.
    runtime->FindByPath("LevelCompleted")->GetComponent<Animator>()->SetBool("LevelCompletedScreenStart", true);
    Frames(2);
    EXPECT_THAT(Played(), ElementsAre("FinalFx"));
}

TEST_F(ResultCharacter, LeavingTheResultScreensClearsTheEffectsOverTheInterface) {
    Enter();
    ScreenStart().SetBool("VictoryScreenStart", true);
    Frames(2);
    // Without something playing first, the empty list at the end would prove nothing.
    ASSERT_FALSE(Played().empty());
    Controller().SetEnabled(false);   // EffectsOfAfterEndScreen
    runtime->Frame();
    EXPECT_THAT(Played(), IsEmpty());
    EXPECT_NE(runtime->FindByPath("EffectCamera/UICamera"), nullptr);   // the camera and its canvas stay
}

TEST_F(ResultCharacter, ASlideWithoutSpeedPutsTheModelAtItsTargetAtOnceWithAWarning) {
    Enter(R"({"name": "Coin", "position": [10, 10, 0], "components": [{"type": "InGameUICharacter", "_moveSpeed": 0}]},)");
    auto& coin = *runtime->FindByPath("Coin")->GetComponent<InGameUICharacter>();
    coin.SetGoldOriginalPosition();
    coin.MoveGoldToPosition({50.f, 60.f, 0.f});
    // No frame runs between the call and this check, so the model has to be placed inside the call
    // itself; a speed of 0 could never carry a slide to its end.
    EXPECT_EQ(coin.Object().Position(), Vec3(50.f, 60.f, 0.f));
    EXPECT_TRUE(log.Contains("is not positive"));
}

} // namespace
} // namespace vz::test
