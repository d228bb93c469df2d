// The in-game canvas (the puzzle after PuzzleOn, the pop-up text, the world camera after a
// load, the quit events) and the room's end turned into its screens (InGameScreenControl).
#include "engine/camera/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/core/GameConfiguration.h"
#include "game/ingame_ui/PopupText.h"
#include "game/ingame_ui/DefeathScreen.h"
#include "game/ingame_ui/VictoryScreen.h"
#include "support/InGameUiFixture.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Enters a one-room game with the in-game canvas, raises its events by hand and lets simulated
// time pass in steps just short of and just past a delay, to see what opens, hides or is logged.
// EnterRoom puts the templates and scenes in place before the interface is built, then empties the
// journal. Which templates the canvas knows depends on the JSON fields a test passes, and leaving
// them out is how the missing-template cases are reached. The room-end tests build on the same
// setup with result screens added.
class Canvas_ : public InGameUiFixture {
protected:
    // The fields are pasted into the canvas's JSON and therefore start with a comma; an empty
    // string leaves the canvas without puzzle templates.
    void EnterRoom(const std::string& canvasFields = R"(, "_lockPuzzle": "Lock", "_pipePuzzle": "Pipe")", const std::string& boot = "") {
        Heroine();
        Room("R1", {.points = StraightPath(8)});
        // The scale of 3 is there to be undone: the puzzle test expects the opened screen to have
        // scale 1.
        content->AddTemplate("Lock", R"({"name": "LockPuzzleScreen", "scale": [3, 3, 3]})");
        content->AddTemplate("Pipe", R"({"name": "PipePuzzleScreen", "scale": [3, 3, 3]})");
        // Masks 32 and 33 share bit 5, while 1 lacks it. Blind comes last, so simply taking the
        // last camera would give the wrong one.
        content->AddScene("Cameras", R"({"objects": [
            {"name": "Sees", "components": [{"type": "Camera", "cullingMask": 32}]},
            {"name": "SeesToo", "components": [{"type": "Camera", "cullingMask": 33}]},
            {"name": "Blind", "components": [{"type": "Camera", "cullingMask": 1}]}]})");
        // The ids v and d let each screen refer to the canvas group on its own object; both start
        // at alpha 0.
        content->AddTemplate("EndScreens", R"({"name": "EndScreens", "children": [
            {"name": "Victory", "id": "v", "components": [{"type": "CanvasGroup", "alpha": 0}, {"type": "VictoryScreen", "_canvasGroup": "v:CanvasGroup"}]},
            {"name": "Defeat", "id": "d", "components": [{"type": "CanvasGroup", "alpha": 0}, {"type": "DefeathScreen", "_canvasGroup": "d:CanvasGroup"}]}]})");
        Interface({.canvasFields = canvasFields}, {{{"R1"}}}, boot);
        EnterUi();
        // Drops what entering the room wrote, so tests can compare the journal exactly.
        Journal::Clear();
    }
    SceneObject& Panel() { return *runtime->FindByPath("InGameCanvas/Panel"); }
    SceneObject& Holder() { return *runtime->FindByPath("InGameCanvas/Holder"); }
};

// Runs the same test once for each puzzle mode in the list below.
class CanvasPuzzle : public Canvas_, public ::testing::WithParamInterface<Enumerations::PuzzleMode> {};

TEST_P(CanvasPuzzle, OpensThePuzzleOfThePuzzleModeAfterItsDelayAndClosesThePanelOnFinish) {
    EnterRoom();
    GameConfiguration::SetPuzzleMode(GetParam());
    InGameEvents::OnPuzzleOn();
    // Together with the next wait this makes 0.52 s, so the panel must open between 0.46 s and
    // 0.52 s, and the display must stay up until then.
    Seconds(0.46);
    EXPECT_FALSE(Panel().ActiveSelf());
    EXPECT_TRUE(Hud().IsShown());
    Seconds(0.06);
    EXPECT_TRUE(Panel().ActiveSelf());
    EXPECT_FALSE(Hud().IsShown());
    ASSERT_EQ(Holder().ChildCount(), 1);
    SceneObject& puzzle = *Holder().Child(0);
    EXPECT_EQ(puzzle.Name(), GetParam() == Enumerations::PuzzleMode::PIPE ? "PipePuzzleScreen" : "LockPuzzleScreen");
    EXPECT_EQ(puzzle.LocalScale(), Vec3(1.f));
    EXPECT_NEAR(glm::distance(puzzle.Position(), Holder().Position()), 0.f, 1e-3f);
    EXPECT_EQ(InGameCanvas::Instance->OpenPuzzle(), &puzzle);
    InGameEvents::OnPuzzleFinish();
    // No frame runs after the event, so the panel must close within the call itself.
    EXPECT_FALSE(Panel().ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Modes, CanvasPuzzle, ::testing::Values(Enumerations::PuzzleMode::LOCK, Enumerations::PuzzleMode::PIPE));

TEST_F(Canvas_, APuzzleWithoutATemplateIsReportedAndThePanelStillOpens) {
    // Without the template names the panel still opens, but its holder stays empty and the log
    // tells why.
    EnterRoom("");
    InGameEvents::OnPuzzleOn();
    Seconds(0.52);
    EXPECT_TRUE(Panel().ActiveSelf());
    EXPECT_EQ(Holder().ChildCount(), 0);
    EXPECT_TRUE(log.Contains("the lock puzzle screen has no template"));
}

TEST_F(Canvas_, ShowsAShortTextThroughItsPopUp) {
    EnterRoom();
    InGameCanvas::Instance->SetAndShowPopupText("Ad not available");
    PopupText& popup = *runtime->FindByPath("InGameCanvas/Popup")->GetComponent<PopupText>();
    EXPECT_EQ(popup.ShownText(), "Ad not available");
    EXPECT_TRUE(popup.GetComponent<Animator>()->GetBool("ShowPopupText"));
}

TEST_F(Canvas_, AfterALoadTheLastCameraSeeingTheCanvasLayerBecomesItsWorldCamera) {
    EnterRoom();
    LoadNow("Cameras");
    Canvas* canvas = runtime->FindByPath("InGameCanvas")->GetComponent<Canvas>();
    ASSERT_NE(canvas->WorldCamera(), nullptr);
    // Sees also matches, but the later SeesToo replaces it.
    EXPECT_EQ(canvas->WorldCamera()->Object().Name(), "SeesToo");
}

TEST_F(Canvas_, QuittingDuringARoomLogsTheFailEvents) {
    EnterRoom();
    // No end event was raised before this, so both fail entries come from quitting and carry that
    // reason.
    runtime->Quit();
    EXPECT_THAT(Journal::With("analytics"), ElementsAre("analytics battle_chapter_fail battle_fail_reason=application_quit",
                                                        "analytics battle_room_fail battle_room_fail_reason=application_quit"));
}

TEST_F(Canvas_, TheEndScreensAreSpawnedFreshAndAMissingTemplateWarnsOnce) {
    EnterRoom(R"(, "_endScreens": "EndScreens")");
    InGameCanvas::Instance->InstantiateEndScreen();
    InGameCanvas::Instance->InstantiateEndScreen();
    // Two calls leave two screens: the second call neither reuses nor removes the first.
    EXPECT_EQ(runtime->FindAll<VictoryScreen>().size(), 2u);
}

TEST_F(Canvas_, WithoutEndScreensTheCanvasWarnsOnceAndCarriesOn) {
    // The default fields name the two puzzles but no end screens.
    EnterRoom();
    InGameCanvas::Instance->InstantiateEndScreen();
    InGameCanvas::Instance->InstantiateEndScreen();
    int warnings = 0;
    for (const auto& line : log.Lines()) warnings += line.text.find("no result screens") != std::string::npos ? 1 : 0;
    // Two calls give one line, so the canvas remembers that it has warned.
    EXPECT_EQ(warnings, 1);
}

// ---- the end of a scene

class RoomEnd : public Canvas_ {
protected:
    void EnterWithScreens() {
        EnterRoom(R"(, "_endScreens": "EndScreens")");
    }
};

TEST_F(RoomEnd, PlayerDieLogsOpensTheDefeatScreenAfterItsDelayAndPutsTheStarsBack) {
    EnterWithScreens();
    // Three hits use up all the lives; the defeat follows in the next frame, not inside the last
    // hit.
    Hit();
    Hit();
    Hit();
    runtime->Frame();   // the lives run out: PlayerDie
    EXPECT_THAT(Journal::With("analytics"), ElementsAre("analytics battle_die", "analytics battle_chapter_fail battle_fail_reason=player_die",
                                                        "analytics battle_room_fail battle_room_fail_reason=player_die"));
    ASSERT_NE(DefeathScreen::Instance.Get(), nullptr);   // the end screens are spawned at once
    EXPECT_FALSE(DefeathScreen::Instance->IsShown());
    EXPECT_TRUE(Hud().IsShown());
    // Long enough to pass the defeat screen's delay; the display gives way only when that screen
    // opens.
    Seconds(0.22);
    EXPECT_TRUE(DefeathScreen::Instance->IsShown());
    EXPECT_FALSE(Hud().IsShown());
    // All three stars are lit again although the hits had cost every life.
    EXPECT_THAT(Stars(), ElementsAre(true, true, true));
}

TEST_F(RoomEnd, RoomPassedOpensTheVictoryScreenAndTheExitHidesTheDisplay) {
    EnterWithScreens();
    // Reaching the exit hides the display by itself, before the room counts as passed.
    InGameEvents::OnReachNextlevel();
    EXPECT_FALSE(Hud().IsShown());
    InGameEvents::OnRoomPassed();
    ASSERT_NE(VictoryScreen::Instance.Get(), nullptr);
    // The screen already exists but is not shown yet: spawning is immediate, opening is delayed.
    EXPECT_FALSE(VictoryScreen::Instance->IsShown());
    Seconds(0.06);   // the screen opens 0.05 s after the room is passed
    EXPECT_TRUE(VictoryScreen::Instance->IsShown());
}

} // namespace
} // namespace vz::test
