// The menu's small behaviours: the button lock, press feedback, the scripted scale, the
// sweeping glow and the motion that runs on while the game is paused.
#include "engine/animation/Animator.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "game/menu/ButtonFeedback.h"
#include "game/menu/MenuMotion.h"
#include "game/menu/ScriptableAnimations.h"
#include "menu/MenuFixture.h"

namespace vz::test {
namespace {

const char* kTriggers = R"({"assets": [{"type": "AnimationController", "name": "Presses",
    "parameters": [{"name": "ButtonSmall", "kind": "trigger"}, {"name": "ButtonBig", "kind": "trigger"},
                   {"name": "ShowComingSoon", "kind": "trigger"}],
    "states": [{"name": "Idle", "loop": true}]}]})";

class SmallBehaviours : public MenuFixture {
protected:
    SceneObject& Find(const std::string& path) { return *runtime->FindByPath(path); }
};

TEST_F(SmallBehaviours, ALockedButtonTakesNoSecondPressWithinASecond) {
    StartMenu(R"({"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "RectTransform"}], "children": [
        {"name": "Play", "id": "play", "components": [{"type": "RectTransform", "sizeDelta": [300, 120]}, {"type": "Image"},
            {"type": "Button", "onClick": [{"object": "play", "component": "DisableButton", "method": "OnDisabelButtonClick"}]},
            {"type": "DisableButton"}]}]})");
    int clicks = 0;
    struct Counter {
        int* n;
    } counter{&clicks};
    Find("Canvas/Play").GetComponent<Button>()->OnClick().Add([&counter] { ++*counter.n; });
    Tap("Canvas/Play");
    EXPECT_EQ(clicks, 1);
    runtime->RunFor(0.5);
    Tap("Canvas/Play");   // within the second: ignored
    EXPECT_EQ(clicks, 1);
    // A press that reaches the lock from data while it is locked does not shorten it.
    Find("Canvas/Play").GetComponent<DisableButton>()->OnDisabelButtonClick();
    runtime->RunFor(0.55);
    Tap("Canvas/Play");
    EXPECT_EQ(clicks, 2);
}

TEST_F(SmallBehaviours, PressFeedbackSetsItsTriggers) {
    content->AddAssets("assets/presses.json", kTriggers);
    StartMenu(R"({"name": "Button", "id": "b", "components": [{"type": "Animator", "controller": "Presses"},
        {"type": "SmallBigButtonAnim", "_animator": "b"}, {"type": "ComingSoon"}]})");
    Animator& a = *Find("Button").GetComponent<Animator>();
    Find("Button").GetComponent<SmallBigButtonAnim>()->OnButtonClickDown();
    EXPECT_TRUE(a.GetBool("ButtonSmall"));
    Find("Button").GetComponent<SmallBigButtonAnim>()->OnButtonClickUp();
    EXPECT_TRUE(a.GetBool("ButtonBig"));
    Find("Button").GetComponent<ComingSoon>()->OnComingSoonButtonClick();
    EXPECT_TRUE(a.GetBool("ShowComingSoon"));
}

TEST_F(SmallBehaviours, TheScaleAnimationReachesItsTargetAtItsPace) {
    frameSeconds = 0.1;
    StartMenu(R"({"name": "Badge", "id": "badge", "scale": [1, 1, 1],
        "components": [{"type": "ScaleAnimation", "_targetScale": [2, 3, 1], "_scaleSpeed": 2, "_objectToScale": "badge"}]})");
    Find("Badge").GetComponent<ScaleAnimation>()->StartAnimation();   // the first step runs at once
    EXPECT_NEAR(Find("Badge").LocalScale().x, 1.2f, 1e-4f);
    runtime->Frame();
    runtime->Frame();
    EXPECT_NEAR(Find("Badge").LocalScale().y, 2.2f, 1e-4f);   // 60 % of the way
    runtime->RunFor(1.0);
    EXPECT_EQ(Find("Badge").LocalScale(), Vec3(2, 3, 1));
}

TEST_F(SmallBehaviours, TheGlowSweepsRestsAndStartsOver) {
    frameSeconds = 0.1;
    StartMenu(R"({"name": "Start", "id": "s", "position": [0, 0, 0]}, {"name": "End", "id": "e", "position": [100, 0, 0]},
        {"name": "Glow", "id": "g", "position": [50, 50, 0]},
        {"name": "Sweep", "components": [{"type": "GlowImageMove", "_glowImage": "g", "_speedMove": 100,
            "_startPosition": "s", "_endPosition": "e", "_timer": 0.5}]})");
    // Placed at the start before its first frame, then one step of 10 units a frame.
    EXPECT_NEAR(Find("Glow").Position().x, 10.f, 1e-3f);
    EXPECT_EQ(Find("Glow").Position().y, 0.f);
    runtime->RunFor(0.4);
    EXPECT_NEAR(Find("Glow").Position().x, 50.f, 1e-3f);
    runtime->RunFor(0.55);
    EXPECT_EQ(Find("Glow").Position(), Vec3(100, 0, 0));
    runtime->RunFor(0.3);
    EXPECT_EQ(Find("Glow").Position(), Vec3(100, 0, 0));   // resting
    runtime->RunFor(0.3);
    EXPECT_LT(Find("Glow").Position().x, 30.f);   // back at the start, on its way again
}

// A sweep speed of 0 would never arrive and a negative one would move the glow away: it
// jumps to its end at once, rests there and starts over, with one warning.
TEST_F(SmallBehaviours, AGlowWithoutAForwardSpeedJumpsToItsEndWithOneWarning) {
    for (float speed : {0.f, -100.f}) {
        SCOPED_TRACE(speed);
        TearDown();
        SetUp();
        log.Clear();
        frameSeconds = 0.1;
        StartMenu(fmt::format(R"({{"name": "Start", "id": "s", "position": [0, 0, 0]}}, {{"name": "End", "id": "e", "position": [100, 0, 0]}},
            {{"name": "Glow", "id": "g", "position": [50, 50, 0]}},
            {{"name": "Sweep", "components": [{{"type": "GlowImageMove", "_glowImage": "g", "_speedMove": {},
                "_startPosition": "s", "_endPosition": "e", "_timer": 0.5}}]}})",
                              speed));
        EXPECT_EQ(Find("Glow").Position(), Vec3(100, 0, 0));
        runtime->RunFor(0.3);
        EXPECT_EQ(Find("Glow").Position(), Vec3(100, 0, 0));   // resting
        runtime->RunFor(0.3);
        EXPECT_EQ(Find("Glow").Position(), Vec3(0, 0, 0));     // back at the start for one frame
        runtime->Frame();
        EXPECT_EQ(Find("Glow").Position(), Vec3(100, 0, 0));
        EXPECT_EQ(log.Count("would never arrive; the glow jumps to its end at once"), 1);
    }
}

TEST_F(SmallBehaviours, TheBackgroundAndTheLoadingIconMoveWhileTheGameIsPaused) {
    StartMenu(R"({"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "RectTransform"}], "children": [
        {"name": "Background", "id": "bg", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"},
            {"type": "RawImage", "uvRect": {"x": 0, "y": 0, "width": 2, "height": 3}},
            {"type": "ScrollBackground", "_speedVector": [4, -1], "_canvasGroup": "bg"}]},
        {"name": "Loading", "components": [{"type": "RectTransform"}, {"type": "LoadingImage", "_rotationSpeed": 90}]}]})");
    runtime->SetFrameClock(std::make_unique<SimulatedFrameClock>(0.25));
    Time::SetScale(0.f);
    runtime->RunFor(0.5);
    const UiRect uv = Find("Canvas/Background").GetComponent<RawImage>()->UvRect();
    EXPECT_GT(uv.x, 1.f);
    EXPECT_LT(uv.y, 0.f);
    EXPECT_EQ(uv.width, 2.f);   // the size stays
    EXPECT_EQ(uv.height, 3.f);
    EXPECT_GT(Find("Canvas/Loading").LocalEulerAngles().z, 40.f);
    // The offset wraps at 10 texture units, so it never grows out of float precision.
    runtime->RunFor(3.0);
    EXPECT_LT(Find("Canvas/Background").GetComponent<RawImage>()->UvRect().x, 10.f);
    // A background whose screen is hidden stands still.
    Find("Canvas/Background").GetComponent<CanvasGroup>()->SetAlpha(0.5f);
    const float x = Find("Canvas/Background").GetComponent<RawImage>()->UvRect().x;
    runtime->RunFor(0.5);
    EXPECT_EQ(Find("Canvas/Background").GetComponent<RawImage>()->UvRect().x, x);
    Time::SetScale(1.f);
}

} // namespace
} // namespace vz::test
