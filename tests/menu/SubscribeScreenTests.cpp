// The subscribe screen: pages, the Next button, the page dots, and closing it for good.
#include "engine/animation/Animator.h"
#include "game/core/PlayerData.h"
#include "game/menu/SubscribeScreen.h"
#include "game/menu/WhiteCircleMove.h"
#include "menu/MenuFixture.h"

#include <fmt/format.h>

namespace vz::test {
namespace {

// Runs the subscribe screen in a small menu scene and follows one tap on Next through everything
// it moves: the page groups, the two animators and the dot. A step takes time, so the tests call
// the click handler, run the simulated clock and then read the state, sometimes in the middle of a
// step on purpose. The page, the animator's ShowActiveScreen and the dot's position are kept
// apart, and the tests hold them to the same number. Closing is stored in PlayerData, which
// outlives the scene.
const char* kSubscribeAnimators = R"({"assets": [
  {"type": "AnimationController", "name": "SubscribeScreenAnim", "parameters": [{"name": "ShowActiveScreen", "kind": "int"}],
   "states": [{"name": "Idle", "loop": true}]},
  {"type": "AnimationController", "name": "NextButtonAnim",
   "parameters": [{"name": "FingerAnim", "kind": "bool"}, {"name": "ShowNextButton", "kind": "bool"}], "states": [{"name": "Idle", "loop": true}]}]})";

class Subscribe : public MenuFixture {
protected:
    // At the default speed the 50 units between two points take 0.05 seconds, one frame here, so
    // the dot never holds up a page test.
    void StartScreen(float dotSpeed = 1000.f) {
        // The controllers come first, because the scene's animators refer to them by name.
        content->AddAssets("assets/subscribe.json", kSubscribeAnimators);
        frameSeconds = 0.05;
        // The text passes through fmt, so JSON braces are doubled and the single pair takes the
        // dot speed. Page2 starts active and Next and Dots inactive, the reverse of what a new
        // player should see, so the screen has to set them itself.
        StartMenu(fmt::format(R"({{"name": "Subscribe", "components": [{{"type": "CanvasGroup", "alpha": 0}}, {{"type": "CustomScreen", "_screenType": "SCREEN"}},
            {{"type": "Animator", "controller": "SubscribeScreenAnim"}},
            {{"type": "SubscribeScreen", "_stepGroups": ["/Subscribe/Page0", "/Subscribe/Page1", "/Subscribe/Page2"],
             "_nextButton": "/Subscribe/Next", "_circleGroup": "/Subscribe/Dots"}}],
          "children": [{{"name": "Page0"}}, {{"name": "Page1", "active": false}}, {{"name": "Page2"}},
            {{"name": "Next", "active": false, "components": [{{"type": "Animator", "controller": "NextButtonAnim"}}]}},
            {{"name": "Dots", "active": false, "components": [{{"type": "WhiteCircleMove", "_whiteCircle": "/Subscribe/Dots/Dot",
                "_moveSpeed": {}, "_backgroundPoint": ["/Subscribe/Dots/P0", "/Subscribe/Dots/P1", "/Subscribe/Dots/P2"]}}],
             "children": [{{"name": "P0", "position": [0, 0, 0]}}, {{"name": "P1", "position": [50, 0, 0]}},
                          {{"name": "P2", "position": [100, 0, 0]}}, {{"name": "Dot", "position": [0, 0, 0]}}]}}]}})",
                              dotSpeed));
        screen = runtime->FindByPath("Subscribe")->GetComponent<SubscribeScreen>();
    }
    // Reads the object's own switch, whatever the state of its parents.
    bool Active(const std::string& child) { return runtime->FindByPath("Subscribe/" + child)->ActiveSelf(); }
    Animator& Anim(const std::string& path) { return *runtime->FindByPath(path)->GetComponent<Animator>(); }
    WhiteCircleMove& Dots() { return *runtime->FindByPath("Subscribe/Dots")->GetComponent<WhiteCircleMove>(); }
    SubscribeScreen* screen = nullptr;
};

TEST_F(Subscribe, ANewPlayerSeesTheFirstPageWithNextAndDots) {
    StartScreen();
    EXPECT_TRUE(ScreenNamed("Subscribe").IsShown());
    EXPECT_TRUE(Active("Page0"));
    // The scene text leaves this page on, so it is the screen's start that has switched it off.
    EXPECT_FALSE(Active("Page2"));
    EXPECT_TRUE(Active("Next"));
    EXPECT_TRUE(Active("Dots"));
    EXPECT_EQ(Anim("Subscribe").GetInt("ShowActiveScreen"), 0);
    EXPECT_TRUE(Anim("Subscribe/Next").GetBool("FingerAnim"));
}

TEST_F(Subscribe, ThreePagesEndWithNextHiddenAndTheDotOnItsLastPoint) {
    StartScreen();
    screen->OnNextButtonClick();
    // Read before any frame runs: the finger hint stops with the click itself, not with the page
    // change.
    EXPECT_FALSE(Anim("Subscribe/Next").GetBool("FingerAnim"));
    // Long enough for the pages to change, but not for the button's animation, which ends in the
    // wait after the checks.
    runtime->RunFor(0.35);
    EXPECT_FALSE(Active("Page0"));
    EXPECT_TRUE(Active("Page1"));
    EXPECT_TRUE(Active("Next"));
    EXPECT_EQ(Anim("Subscribe").GetInt("ShowActiveScreen"), 1);
    runtime->RunFor(1.0);   // the step's button animation ends
    EXPECT_TRUE(Anim("Subscribe/Next").GetBool("FingerAnim"));
    EXPECT_FALSE(Anim("Subscribe/Next").GetBool("ShowNextButton"));
    screen->OnNextButtonClick();
    runtime->RunFor(1.4);
    EXPECT_TRUE(Active("Page2"));
    EXPECT_FALSE(Active("Page1"));
    EXPECT_FALSE(Active("Next"));
    EXPECT_FALSE(Active("Dots"));
    EXPECT_EQ(screen->ActivePage(), 2);
    EXPECT_EQ(Dots().NextCirclePosition(), 2);
    EXPECT_EQ(runtime->FindByPath("Subscribe/Dots/Dot")->Position(), Vec3(100, 0, 0));
    // The dot has no point beyond its last.
    Dots().StartCircleMove();
    EXPECT_EQ(Dots().NextCirclePosition(), 2);
    EXPECT_FALSE(Dots().Moving());
}

// A dot speed of 0 would never arrive and a negative one would move it away: the dot jumps
// to the next point at once, with one warning.
TEST_F(Subscribe, ADotWithoutAForwardSpeedJumpsToTheNextPointWithOneWarning) {
    for (float speed : {0.f, -400.f}) {
        SCOPED_TRACE(speed);
        // Done by hand, since the framework prepares the fixture only once per test. Clearing the
        // log as well makes the warning count belong to one speed.
        TearDown();
        SetUp();
        log.Clear();
        StartScreen(speed);
        Dots().StartCircleMove();
        runtime->Frame();
        EXPECT_EQ(runtime->FindByPath("Subscribe/Dots/Dot")->Position(), Vec3(50, 0, 0));
        EXPECT_FALSE(Dots().Moving());
        Dots().StartCircleMove();
        runtime->Frame();
        EXPECT_EQ(runtime->FindByPath("Subscribe/Dots/Dot")->Position(), Vec3(100, 0, 0));
        // Two moves were made, so a warning given for each move would count 2.
        EXPECT_EQ(log.Count("would never arrive; the dot jumps to each point at once"), 1);
    }
}

TEST_F(Subscribe, ADoubleTapOrATapOnTheLastPageNeverRunsPastTheEnd) {
    StartScreen();
    screen->OnNextButtonClick();
    screen->OnNextButtonClick();   // during the step: ignored
    runtime->RunFor(1.5);
    // Had the second tap counted, this would be page 2.
    EXPECT_EQ(screen->ActivePage(), 1);
    EXPECT_TRUE(Active("Page1"));
    screen->OnNextButtonClick();
    runtime->RunFor(0.1);
    // This tap falls 0.1 seconds into the step to the last page, where a counted one would ask for
    // a page 3 that does not exist.
    screen->OnNextButtonClick();
    runtime->RunFor(1.5);
    screen->OnNextButtonClick();   // on the last page: ignored
    runtime->RunFor(1.5);
    EXPECT_EQ(screen->ActivePage(), 2);
    EXPECT_TRUE(Active("Page2"));
    EXPECT_EQ(Anim("Subscribe").GetInt("ShowActiveScreen"), 2);
    EXPECT_EQ(Dots().NextCirclePosition(), 2);
}

TEST_F(Subscribe, ClosingOnAnyPageStoresItAndTheNextVisitShowsNothing) {
    StartScreen();
    screen->OnNextButtonClick();
    // The step is still under way, so closing must also work between two pages.
    runtime->RunFor(0.1);
    screen->OnCloseButtonClick();
    EXPECT_FALSE(ScreenNamed("Subscribe").IsShown());
    EXPECT_EQ(PlayerData::SubscribeScreen(), 1);
    // Loads the scene afresh. The screen pointer is not renewed, so the checks below look
    // everything up by path.
    runtime->LoadScene("MenuScene");
    runtime->Frame();
    runtime->Frame();
    EXPECT_FALSE(ScreenNamed("Subscribe").IsShown());
    // Next is inactive in the scene text and stays so, which shows that the stored close stops the
    // screen before it sets up its pages.
    EXPECT_FALSE(Active("Next"));
}

} // namespace
} // namespace vz::test
