// What a player sees of a hit: the figure recoils, flashes and blinks for exactly as long as
// she is slowed down, the camera shakes a little; a death collapses her, and the next scene
// has her standing and fully shown again.
#include "engine/graphics/MeshRenderer.h"
#include "game/player/DamageFeedback.h"
#include "game/player/camera/CameraFollow.h"
#include "support/RoomFixture.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

class Feedback : public RoomFixture {
protected:
    void EnterRoom() {
        content->AddAssets("assets/feedback.json", R"({"assets": [
          {"type": "AnimationController", "name": "TestFigure", "parameters": [{"name": "Hit", "kind": "trigger"}],
           "states": [{"name": "Still", "loop": true}]},
          {"type": "AnimationController", "name": "TestHeroineWithDeath",
           "parameters": [{"name": "MovementSpeed", "kind": "float", "default": 1}, {"name": "Run", "kind": "bool"},
                          {"name": "Open", "kind": "trigger"}, {"name": "Die", "kind": "trigger"}],
           "states": [{"name": "Idle", "loop": true}, {"name": "Run", "loop": true, "speedParameter": "MovementSpeed", "rootVelocity": [0, 0, 2.5]},
                      {"name": "Die", "length": 0.5}],
           "transitions": [{"from": "Idle", "to": "Run", "conditions": [{"parameter": "Run", "test": "true"}]},
                           {"from": "Run", "to": "Idle", "conditions": [{"parameter": "Run", "test": "false"}]},
                           {"from": "any", "to": "Die", "conditions": [{"parameter": "Die"}]}]}]})");
        content->AddTemplate("HeroineBase", HeroineTemplate());
        content->AddTemplate("Heroine", R"({"template": "HeroineBase", "name": "Heroine",
            "set": {":Animator": {"controller": "TestHeroineWithDeath"}},
            "components": [{"type": "DamageFeedback", "_figure": "/Heroine/Figure", "_figureAnimator": "/Heroine/Figure:Animator"}],
            "children": [{"name": "Figure", "components": [{"type": "Animator", "controller": "TestFigure"}], "children": [
                {"name": "Body", "components": [{"type": "MeshRenderer", "color": "#ff0000"}]},
                {"name": "Head", "components": [{"type": "MeshRenderer", "color": "#00ff00"}]}]}]})");
        Room("Room", {.points = StraightPath(6), .extra = {R"({"name": "RoomCamera", "tag": "MainCamera", "position": [0, 7, -6],
            "components": [{"type": "Camera"}, {"type": "CameraFollow", "_distanceToStartFollow": 6, "_startingZDistanceFromPlayer": 6}]})"}});
        Enter("Room");
        ASSERT_NE(PlayerController::Instance.Get(), nullptr);
        ASSERT_NE(Her().FindPath("Figure"), nullptr);
        ASSERT_EQ(Renderers().size(), 2u);
    }
    DamageFeedback& Feedback_() { return *Her().GetComponent<DamageFeedback>(); }
    std::vector<MeshRenderer*> Renderers() { return Her().FindPath("Figure")->GetComponentsInChildren<MeshRenderer>(true); }
    bool AllShownInTheirOwnColours() {
        auto r = Renderers();
        return r[0]->Enabled() && r[1]->Enabled() && r[0]->GetColor() == Color{1, 0, 0, 1} && r[1]->GetColor() == Color{0, 1, 0, 1};
    }
    CameraFollow& Follower() { return *runtime->FindByPath("RoomCamera")->GetComponent<CameraFollow>(); }
};

TEST_F(Feedback, AHitFlashesTheFigureThenBlinksItForTheWholeSlowDownAndShakesTheCamera) {
    EnterRoom();
    ASSERT_TRUE(AllShownInTheirOwnColours());
    Hit();
    EXPECT_TRUE(Her().FindPath("Figure")->GetComponent<Animator>()->GetBool("Hit"));
    EXPECT_TRUE(Follower().Shaking());
    // White at once, on every part.
    for (MeshRenderer* r : Renderers()) EXPECT_EQ(r->GetColor(), Color::White());
    int hiddenFrames = 0, frames = 0;
    while (Parameters().MovementSpeed() < 1.f && frames < 500) {
        runtime->Frame();
        ++frames;
        if (!Feedback_().FigureShown()) ++hiddenFrames;
        // Blinking is all or nothing: the figure shows whole or not at all.
        for (MeshRenderer* r : Renderers()) EXPECT_EQ(r->Enabled(), Feedback_().FigureShown());
    }
    // The fixture's slow-down: down at 5 a second to 0.5, 0.5 s there, back up.
    EXPECT_NEAR(frames * kFrame, 0.1 + 0.5 + 0.1, 0.06);
    EXPECT_GT(hiddenFrames, frames / 4);
    Frames(6);   // the blink's last step ends on the frame after the speed is back
    EXPECT_FALSE(Feedback_().Blinking());
    EXPECT_TRUE(AllShownInTheirOwnColours());
    EXPECT_FALSE(Follower().Shaking());
}

TEST_F(Feedback, ADeathCollapsesHerAndTheNextSceneHasHerStandingFullyShown) {
    EnterRoom();
    Hit();
    Hit();
    Frames(3);   // blinking now
    Hit();
    Frames(3);
    EXPECT_THAT(Journal::With("die"), ::testing::ElementsAre("die"));
    EXPECT_TRUE(Controller().AnimationController()->IsInState("Die"));
    EXPECT_TRUE(AllShownInTheirOwnColours());   // the collapse is seen, not blinked away
    Frames(60);
    EXPECT_TRUE(AllShownInTheirOwnColours());
    Controller().ResetPlayerHP();
    Reload("Room");
    EXPECT_TRUE(Controller().AnimationController()->IsInState("Idle"));
    EXPECT_TRUE(AllShownInTheirOwnColours());
}

TEST_F(Feedback, ASceneLoadedWhileSheBlinksShowsHerWhole) {
    EnterRoom();
    Hit();
    Frames(8);
    ASSERT_TRUE(Feedback_().Blinking());
    Reload("Room");
    EXPECT_FALSE(Feedback_().Blinking());
    EXPECT_TRUE(AllShownInTheirOwnColours());
}

} // namespace
} // namespace vz::test
