// The tutorial: which scenes teach, the paused series of texts one tap at a time worded for
// the heroine's scheme, the end with the reminder and the finger, and the sound behaviour
// of a text number below 1 and a reminder missing from its list.
#include "engine/camera/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/ingame_ui/RectEdges.h"
#include "support/InGameUiFixture.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

using ::testing::ElementsAre;

class Tutorial_ : public InGameUiFixture {
protected:
    // Room 0 teaches in T1 (three grid texts, two checkpoint texts) and T2 (one text);
    // room 1 plays a scene without an entry; room 2 plays T1 with another layout; room 3
    // starts on T2.
    void Rooms(int reappearance = 1, const std::string& remindGrid = R"(["grid reminder 0", "grid reminder 1"])") {
        Heroine();
        Room("T1", {.points = StraightPath(8), .checkpoints = {{0, 0, 3}, {0, 0, 5}}});
        Room("T2", {.points = StraightPath(8), .checkpoints = {{0, 0, 3}, {0, 0, 5}}});
        Room("Plain", {.points = StraightPath(8)});
        CanvasSpec canvas;
        canvas.tutorialEntries = "[" + TutorialEntry("T1", {"one", "two", "three"}, {"c-one", "c-two"}, reappearance) + ", " +
                                 TutorialEntry("T2", {"second scene"}, {"c-second scene"}) + "]";
        canvas.remindGrid = remindGrid;
        Interface(canvas, {{{"T1", "T2"}}, {{"Plain"}}, {{"T1"}, "PATH_1"}, {{"T2"}}});
    }
    bool Shown() { return Tutorial().IsShown(); }
    bool TapToContinue() { return runtime->FindByPath("InGameCanvas/Tutorial/Tap")->ActiveSelf(); }
    SceneObject* Finger() { return runtime->FindByPath("InGameCanvas/Finger"); }
    SceneObject& Reminder() { return *runtime->FindByPath("InGameCanvas/Reminder"); }
    void TapAndWait() {
        Tutorial().OnHideTutorialScreenClick();
        Seconds(0.22);
    }
    // Taps until the series ends and its end animation has run.
    void FinishSeries() {
        for (int i = 0; i < 5 && !Tutorial().EndTutorial(); ++i) TapAndWait();
        Seconds(0.2);
    }
};

TEST_F(Tutorial_, AThreeTextSeriesShowsOneTextPerTapAndTheNextTapEndsIt) {
    Rooms();
    EnterUi(0);
    // The first entry waits, paused, for the room camera.
    EXPECT_TRUE(Paused());
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(Hud().IsShown());
    InGameEvents::OnShowTutorial();
    EXPECT_TRUE(Shown());
    EXPECT_EQ(TutorialText(), "one");
    EXPECT_FALSE(TapToContinue());
    Tutorial().OnHideTutorialScreenClick();
    Seconds(0.16);
    EXPECT_EQ(TutorialText(), "one");   // the tap waits 0.2 s of real time
    Seconds(0.06);
    EXPECT_EQ(TutorialText(), "two");
    TapAndWait();
    EXPECT_EQ(TutorialText(), "three");
    EXPECT_TRUE(TapToContinue());
    EXPECT_TRUE(Paused());
    TapAndWait();
    EXPECT_TRUE(Tutorial().EndTutorial());
    Seconds(0.2);   // the end animation calls HideTutorialScreen
    EXPECT_FALSE(Paused());
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(Reminder().ActiveSelf());
    EXPECT_EQ(ReminderText(), "grid reminder 0");
    ASSERT_NE(Finger(), nullptr);
    EXPECT_TRUE(Finger()->ActiveSelf());
    // The display went with the pause and comes back with the room.
    EXPECT_TRUE(Hud().IsShown());
    // Taps after the end do nothing more.
    TapAndWait();
    EXPECT_FALSE(Paused());
}

TEST_F(Tutorial_, TheCheckpointSchemeShowsTheCheckpointTextsAndReminder) {
    Rooms();
    EnterUi(0, Enumerations::MovementType::CHECKPOINT_MOVE);
    EXPECT_EQ(Tutorial().GetMovement(), TutorialMovement::checkpoint);
    InGameEvents::OnShowTutorial();
    EXPECT_EQ(TutorialText(), "c-one");
    TapAndWait();
    EXPECT_EQ(TutorialText(), "c-two");
    EXPECT_TRUE(TapToContinue());
    FinishSeries();
    EXPECT_EQ(ReminderText(), "checkpoint reminder 0");
}

struct NoTutorialCase {
    const char* name;
    int room;
};

class TutorialNowhere : public Tutorial_, public ::testing::WithParamInterface<NoTutorialCase> {};

TEST_P(TutorialNowhere, NeitherPausesNorShowsAnything) {
    Rooms();
    EnterUi(GetParam().room);
    EXPECT_FALSE(Paused());
    EXPECT_TRUE(Hud().IsShown());
    InGameEvents::OnShowTutorial();
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(Paused());
}

INSTANTIATE_TEST_SUITE_P(Scenes, TutorialNowhere,
                         ::testing::Values(NoTutorialCase{"SceneWithoutEntry", 1}, NoTutorialCase{"LayoutOtherThanPath0", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Tutorial_, TappingDuringTheDelayOfATapStartsAnotherStepAndEachShowsTheNextText) {
    Rooms();
    EnterUi(0);
    InGameEvents::OnShowTutorial();
    Tutorial().OnHideTutorialScreenClick();
    Seconds(0.1);
    Tutorial().OnHideTutorialScreenClick();
    Seconds(0.12);
    EXPECT_EQ(TutorialText(), "two");
    Seconds(0.1);
    EXPECT_EQ(TutorialText(), "three");
}

TEST_F(Tutorial_, ALaterEntryShowsItsTextAtOnceWithTheDisplayAndTheObstacle) {
    Rooms();
    EnterUi(3);
    EXPECT_TRUE(Paused());
    EXPECT_TRUE(Shown());
    EXPECT_EQ(TutorialText(), "second scene");
    EXPECT_TRUE(TapToContinue());
    EXPECT_TRUE(Hud().IsShown());
    EXPECT_TRUE(runtime->FindByPath("InGameCanvas/Tutorial/Obstacle")->ActiveSelf());
    const auto* rect = runtime->FindByPath("InGameCanvas/Tutorial/TutorialText")->GetComponent<RectTransform>();
    EXPECT_FLOAT_EQ(RectEdges::TopInset(*rect), 60.f);
    EXPECT_FLOAT_EQ(rect->SizeDelta().x, -100.f);   // the sides stay
    FinishSeries();
    EXPECT_EQ(ReminderText(), "grid reminder 1");
    EXPECT_FALSE(Paused());
}

TEST_F(Tutorial_, AScenePlayedAgainEndsItsFinishedSeriesAtTheFirstRequest) {
    Rooms();
    EnterUi(0);
    InGameEvents::OnShowTutorial();
    FinishSeries();
    SceneLoader::Instance->LoadCurrentScene();
    Frames(2);
    EXPECT_TRUE(Paused());
    EXPECT_FALSE(Reminder().ActiveSelf());   // hidden at every load
    InGameEvents::OnShowTutorial();
    EXPECT_TRUE(Tutorial().EndTutorial());
    Seconds(0.2);
    EXPECT_FALSE(Paused());
    EXPECT_TRUE(Reminder().ActiveSelf());
}

// A text number below 1 would read before the list's start.
class TutorialNumberBelowOne : public Tutorial_, public ::testing::WithParamInterface<int> {};

TEST_P(TutorialNumberBelowOne, CountsAsOneWithOneWarning) {
    Rooms(GetParam());
    EnterUi(0);
    InGameEvents::OnShowTutorial();
    EXPECT_EQ(TutorialText(), "one");
    TapAndWait();
    EXPECT_EQ(TutorialText(), "two");
    int warnings = 0;
    for (const auto& line : log.Lines()) warnings += line.text.find("is below 1") != std::string::npos ? 1 : 0;
    EXPECT_EQ(warnings, 1);
}

INSTANTIATE_TEST_SUITE_P(Numbers, TutorialNumberBelowOne, ::testing::Values(0, -3));

TEST_F(Tutorial_, AReminderMissingFromItsListShowsAnEmptyLineWithOneWarning) {
    Rooms(1, R"(["only the first"])");
    EnterUi(3);
    FinishSeries();
    EXPECT_TRUE(Reminder().ActiveSelf());
    EXPECT_EQ(ReminderText(), "");
    EXPECT_TRUE(log.Contains("no reminder number 1"));
}

TEST_F(Tutorial_, TheFingerFadesWhenSheFirstLeavesHerStartAndIsRemoved) {
    Rooms();
    EnterUi(0);
    InGameEvents::OnPlayerMovedFromStartPosition();   // before the finger shows: nothing to fade
    InGameEvents::OnShowTutorial();
    FinishSeries();
    ASSERT_NE(Finger(), nullptr);
    Seconds(0.5);
    ASSERT_NE(Finger(), nullptr);
    EXPECT_TRUE(Finger()->ActiveSelf());
    InGameEvents::OnPlayerMovedFromStartPosition();
    Seconds(0.3);
    EXPECT_EQ(Finger(), nullptr);
}

// The reminder and the finger belong to the room: whichever way the scene ends, they leave
// before the victory, defeat, level-completed or puzzle screen comes.
struct SceneEndCase {
    const char* name;
    void (*end)();
};

class TutorialAtTheSceneEnd : public Tutorial_, public ::testing::WithParamInterface<SceneEndCase> {};

TEST_P(TutorialAtTheSceneEnd, HidesTheReminderAndTheFinger) {
    Rooms();
    EnterUi(0);
    InGameEvents::OnShowTutorial();
    FinishSeries();
    ASSERT_TRUE(Reminder().ActiveSelf());
    ASSERT_NE(Finger(), nullptr);
    ASSERT_TRUE(Finger()->ActiveSelf());
    GetParam().end();
    EXPECT_FALSE(Reminder().ActiveSelf());
    ASSERT_NE(Finger(), nullptr);
    EXPECT_FALSE(Finger()->ActiveSelf());
    Seconds(1.0);
    EXPECT_FALSE(Reminder().ActiveSelf());
    // The next scene's series shows them again.
    LoadNow("T2");
    runtime->Frame();
    FinishSeries();
    EXPECT_TRUE(Reminder().ActiveSelf());
    EXPECT_TRUE(Finger()->ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Ends, TutorialAtTheSceneEnd,
                         ::testing::Values(SceneEndCase{"Exit", [] { InGameEvents::OnReachNextlevel(); }},
                                           SceneEndCase{"Defeat", [] { InGameEvents::OnPlayerDie(); }},
                                           SceneEndCase{"Puzzle", [] { InGameEvents::OnPuzzleOn(); }}),
                         [](const auto& info) { return std::string(info.param.name); });

// The finger points at her head as the room camera shows her, wherever the camera frames her.
TEST_F(Tutorial_, TheFingerPointsDownAtHerHeadAsTheRoomCameraShowsHer) {
    Heroine();
    Room("T1", {.points = StraightPath(8), .extra = {R"({"name": "RoomCamera", "tag": "MainCamera", "position": [1.5, 7.5, -6],
        "rotation": [32, 0, 0], "components": [{"type": "Camera", "fieldOfView": 50}]})"}});
    CanvasSpec canvas;
    canvas.tutorialEntries = "[" + TutorialEntry("T1", {"one"}, {"c-one"}) + "]";
    Interface(canvas, {{{"T1"}}});
    EnterUi(0);
    InGameEvents::OnShowTutorial();
    FinishSeries();
    ASSERT_NE(Finger(), nullptr);
    runtime->Frame();
    const Vec3 head = Camera::Main()->WorldToScreenPoint(Position() + Vec3(0.f, 2.1f, 0.f));
    auto rect = UiSystem::ScreenRectOf(*Finger());
    ASSERT_TRUE(rect);
    const Vec2 screen = runtime->GetInput().ScreenSize();
    // Its lower edge, the tip, on the point above her head (the pointing bob lifts it by up
    // to 40 canvas units).
    EXPECT_NEAR(rect->x + rect->width * 0.5f, head.x, 2.f);
    EXPECT_GE(rect->y, head.y - 2.f);
    EXPECT_LE(rect->y, head.y + 40.f * screen.y / 1920.f + 2.f);
    EXPECT_LT(head.x, screen.x * 0.5f - 20.f);   // the camera stands to her right: not the screen's middle
}

TEST_F(Tutorial_, ARealWalkFromTheStartFadesTheFinger) {
    Rooms();
    EnterUi(0);
    InGameEvents::OnShowTutorial();
    FinishSeries();
    Down();
    ASSERT_TRUE(RunUntil([&] { return Finger() == nullptr; }, 6.0));
    Up();
}

} // namespace
} // namespace vz::test
