// Taps on the UI: which button clicks, what takes input, and that game code still sees
// every touch.
#include "Probes.h"
#include "UiTestScene.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "platform/Transcript.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Feeds simulated touches at fixed screen points into a scene built from JSON text, then compares
// what the buttons and the game's tap reader wrote in the journal with the expected lines and
// order. Each Down, MoveTo or Up runs one frame, so a Tap takes two. Build empties the journal
// after its first frame, so the entries come from what the test does next, and tests that tap case
// after case empty it again for each one. The later tests mostly ask UiSystem directly what lies
// under a point, where At(0, 0) is the canvas centre at 540, 960.
class UiPointer : public UiFixture {};

// The Play button covers x 440…640, y 610…710 (centre 540, 660).
const Vec2 kOnPlay = At(0, -300);
// At 840, 660 this is level with the button but 200 to the right of its edge at x 640, so only x
// makes it a miss.
const Vec2 kBesidePlay = At(300, -300);

struct TapCase {
    const char* name;
    std::vector<Vec2> path;   // down at the first point, moves, up at the last
    // The exact "ui." journal lines in order; an empty list means the button must stay silent.
    std::vector<std::string> expected;
};

TEST_F(UiPointer, AButtonClicksOnlyWhenPressedAndReleasedOverIt) {
    // A press binds the touch to the button: its release is reported even when it happens beside
    // the button, but the click also needs the finger to be over it at that moment. A touch that
    // began elsewhere never counts, wherever it ends.
    const TapCase cases[] = {
        {"press and release over it", {kOnPlay, kOnPlay}, {"ui.down Play", "ui.up Play", "ui.click Play"}},
        {"press over it, release beside it", {kOnPlay, kBesidePlay}, {"ui.down Play", "ui.up Play"}},
        {"press beside it, release over it", {kBesidePlay, kOnPlay}, {}},
        {"slide off and back before release", {kOnPlay, kBesidePlay, kOnPlay}, {"ui.down Play", "ui.up Play", "ui.click Play"}},
    };
    Build(CanvasScene({ButtonJson("Play", 0, -300)}));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Journal::Clear();
        Down(c.path.front());
        // Visits only the points between the first and the last: none for a path of two, index 1
        // for a path of three.
        for (std::size_t i = 1; i + 1 < c.path.size(); ++i) MoveTo(c.path[i]);
        Up(c.path.back());
        // One more frame without input, so that a late event would show up in this case and not in
        // the next one.
        runtime->Frame();
        EXPECT_EQ(Journal::With("ui."), c.expected);
        EXPECT_FALSE(Get<Button>("Canvas/Play").IsPressed());
    }
}

TEST_F(UiPointer, ButtonsWorkWhileTheGameIsPaused) {
    Build(CanvasScene({ButtonJson("Play", 0, -300)}));
    // Stops game time before the tap; the frames still run, so button events must not depend on
    // scaled time passing.
    Time::SetScale(0.f);
    Tap(kOnPlay);
    EXPECT_THAT(Journal::With("ui."), ElementsAre("ui.down Play", "ui.up Play", "ui.click Play"));
}

TEST_F(UiPointer, GameCodeSeesTheSameTapInTheSameFrames) {
    Build(CanvasScene({ButtonJson("Play", 0, -300)}));
    // The journal is compared below without a prefix filter, because the order between UI and game
    // entries is the point here.
    Tap(kOnPlay);
    // Press-down runs at the start of the frame in which game code sees the touch begin;
    // the click at the start of the frame in which it sees it end.
    EXPECT_THAT(Journal::Entries(),
                ElementsAre("ui.down Play", "game.pressed over-ui", "ui.up Play", "ui.click Play", "game.released"));
}

TEST_F(UiPointer, ASecondFingerPressesItsOwnButton) {
    // Left covers x 140…340 and Right x 740…940, so each finger is over one button only.
    Build(CanvasScene({ButtonJson("Left", -300, 0), ButtonJson("Right", 300, 0)}));
    Down(At(-300, 0), 0);
    Down(At(300, 0), 1);
    // The second finger lifts first. A single shared record of the pressed button would lose Left
    // or click the wrong one here.
    Up(At(300, 0), 1);
    Up(At(-300, 0), 0);
    EXPECT_THAT(Journal::With("ui."), ElementsAre("ui.down Left", "ui.down Right", "ui.up Right", "ui.click Right", "ui.up Left",
                                                  "ui.click Left"));
}

TEST_F(UiPointer, AButtonMadeNonInteractableWhileHeldDoesNotClick) {
    Build(CanvasScene({ButtonJson("Play", 0, -300)}));
    Down(kOnPlay);
    // Changed between frames while the finger is still down. The release must still report "ui.up"
    // to match the earlier "ui.down"; only the click is dropped.
    Get<Button>("Canvas/Play").SetInteractable(false);
    Up(kOnPlay);
    EXPECT_THAT(Journal::With("ui."), ElementsAre("ui.down Play", "ui.up Play"));
    // … and a non-interactable button takes the press without acting on it.
    Journal::Clear();
    // The press leaves no "ui." line, yet the point still counts as UI: interactable governs the
    // reaction, not the hit.
    Tap(kOnPlay);
    EXPECT_THAT(Journal::With("ui."), IsEmpty());
    EXPECT_TRUE(UiSystem::IsOverUi(kOnPlay));
}

TEST_F(UiPointer, AClickOnALabelReachesTheButtonBelowIt) {
    const std::string label = R"({"name": "Label", "components": [
        {"type": "RectTransform", "sizeDelta": [150, 50]}, {"type": "Text", "text": "PLAY"}]})";
    // The label is a child of the button and, at 150 × 50, lies wholly inside its 200 × 100, so
    // the tap at the centre meets the label first.
    Build(CanvasScene({ButtonJson("Play", 0, -300, 200, 100, "", {label})}));
    // Without this check the click below could pass simply because the label was never hit.
    EXPECT_EQ(UiSystem::TopmostAt(kOnPlay), &Get<Text>("Canvas/Play/Label"));
    Tap(kOnPlay);
    EXPECT_THAT(Journal::With("ui.click"), ElementsAre("ui.click Play"));
}

// ---- canvas groups -------------------------------------------------------------------

struct GroupCase {
    const char* name;
    // Pasted as it is after the component's type and a comma, so it holds bare JSON members
    // without braces.
    const char* group;            // the front screen's canvas group fields
    bool frontTakesInput;         // the front button is hit
    std::vector<std::string> clicks;
};

// The cases keep three fields apart: blocksRaycasts decides whether the front button is hit,
// interactable whether the hit button clicks, and alpha affects neither. In the fourth case the
// front button takes the tap without clicking, and the tap does not fall through to Back3.
TEST_F(UiPointer, CanvasGroupsDecideWhatTakesInput) {
    // One column per case: a button behind ("Back<i>") and a screen over it holding "Front<i>".
    const GroupCase cases[] = {
        {"hidden screen", R"("alpha": 0, "blocksRaycasts": false, "interactable": false)", false, {"ui.click Back0"}},
        {"shown screen", R"("alpha": 1, "blocksRaycasts": true, "interactable": true)", true, {"ui.click Front1"}},
        {"transparent but taking input", R"("alpha": 0, "blocksRaycasts": true, "interactable": true)", true, {"ui.click Front2"}},
        {"visible, blocking, not interactable", R"("alpha": 1, "blocksRaycasts": true, "interactable": false)", true, {}},
        {"lets touches through, interactable", R"("alpha": 1, "blocksRaycasts": false, "interactable": true)", false,
         {"ui.click Back4"}},
    };
    std::vector<std::string> children;
    // The 5 in both loops is the number of cases, so a new case needs both changed and room for
    // another column.
    for (int i = 0; i < 5; ++i) {
        // The columns stand at -400, -200, 0, 200 and 400. The screens are 200 wide, so neighbours
        // touch without overlapping and no case can disturb another.
        const float x = -400.f + 200.f * static_cast<float>(i);
        const std::string screen = fmt::format(R"({{"name": "Screen{}", "components": [
            {{"type": "RectTransform", "sizeDelta": [200, 1920], "anchoredPosition": [{}, 0]}},
            {{"type": "CanvasGroup", {}}}], "children": [{}]}})",
                                               i, x, cases[i].group, ButtonJson("Front" + std::to_string(i), 0, 0, 150, 150));
        // The back button goes in before its screen, because later siblings lie on top of earlier
        // ones.
        children.push_back(ButtonJson("Back" + std::to_string(i), x, 0, 150, 1000));
        children.push_back(screen);
    }
    Build(CanvasScene(children));
    for (int i = 0; i < 5; ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.name);
        const Vec2 at = At(-400.f + 200.f * static_cast<float>(i), 0);
        const std::string front = fmt::format("Canvas/Screen{}/Front{}", i, i);
        // A false here only says that the front button is not the topmost hit; the click check
        // below shows which button got the tap instead.
        EXPECT_EQ(UiSystem::TopmostAt(at) == Find(front).GetComponent<Graphic>(), c.frontTakesInput);
        Journal::Clear();
        Tap(at);
        EXPECT_EQ(Journal::With("ui.click"), c.clicks);
    }
}

TEST_F(UiPointer, NestedCanvasGroupsCombine) {
    const std::string inner = fmt::format(R"({{"name": "Inner", "components": [
        {{"type": "RectTransform", "sizeDelta": [400, 400]}}, {{"type": "CanvasGroup", "alpha": 0.5}}],
        "children": [{}]}})",
                                          ButtonJson("Play", 0, 0));
    const std::string outer = fmt::format(R"({{"name": "Outer", "components": [
        {{"type": "RectTransform", "sizeDelta": [800, 800]}}, {{"type": "CanvasGroup", "alpha": 0.5}}],
        "children": [{}]}})",
                                          inner);
    Build(CanvasScene({outer}));
    auto& outerGroup = Get<CanvasGroup>("Canvas/Outer");
    auto& innerGroup = Get<CanvasGroup>("Canvas/Outer/Inner");
    auto& image = *Find("Canvas/Outer/Inner/Play").GetComponent<Graphic>();
    auto& button = Get<Button>("Canvas/Outer/Inner/Play");

    EXPECT_FLOAT_EQ(image.EffectiveAlpha(), 0.25f);   // alphas multiply
    outerGroup.SetInteractable(false);                 // one false in the chain wins
    EXPECT_FALSE(button.IsInteractable());
    // Only the outer group changes. The inner one keeps its own settings, yet the button no longer
    // counts as UI.
    outerGroup.SetBlocksRaycasts(false);
    EXPECT_FALSE(UiSystem::IsOverUi(At(0, 0)));

    innerGroup.SetIgnoreParentGroups(true);            // … up to a group that ignores its parents
    // Only the inner group's 0.5 counts now; the outer 0.5 and its two false flags are cut off.
    EXPECT_FLOAT_EQ(image.EffectiveAlpha(), 0.5f);
    EXPECT_TRUE(button.IsInteractable());
    EXPECT_TRUE(UiSystem::IsOverUi(At(0, 0)));
    Tap(At(0, 0));
    EXPECT_THAT(Journal::With("ui.click"), ElementsAre("ui.click Play"));

    innerGroup.SetEnabled(false);                      // a disabled group has no effect
    // The same number from the other group: with the inner group disabled, its ignoring of parents
    // is gone too, so the outer 0.5 and the outer interactable false apply again.
    EXPECT_FLOAT_EQ(image.EffectiveAlpha(), 0.5f);
    EXPECT_FALSE(button.IsInteractable());
}

TEST_F(UiPointer, AHiddenScreenStaysActive) {
    const std::string screen = R"({"name": "Shop", "components": [
        {"type": "RectTransform"}, {"type": "CanvasGroup", "alpha": 0, "blocksRaycasts": false, "interactable": false},
        {"type": "Probe", "label": "Shop"}]})";
    // The scene holds a "Probe" component, so its type must be registered before Build loads it.
    RegisterProbes();
    Build(CanvasScene({screen}));
    // Build has emptied the journal, so this one frame must give exactly one OnFrame entry.
    runtime->Frame();
    EXPECT_TRUE(Find("Canvas/Shop").ActiveInHierarchy());
    EXPECT_THAT(Journal::With("Shop.OnFrame"), ElementsAre("Shop.OnFrame"));
}

// ---- topmost element -----------------------------------------------------------------

TEST_F(UiPointer, TheTopmostElementWins) {
    // Back and Front overlap at the centre; Front is the later sibling. Child sits on Back's
    // right half, over Back but under Front's area only where they meet.
    const std::string child = ImageJson("Child", 150, 0, 100, 100);
    // Starts with a comma because CanvasScene appends it after its own canvas. The badge is
    // centred on Back's upper left corner region, at a point inside Back's ±200.
    const std::string high = fmt::format(R"(,{{"name": "High", "components": [{{"type": "Canvas", "sortOrder": 5}}],
        "children": [{}]}})",
                                         ImageJson("Badge", -190, 190, 40, 40));
    Build(CanvasScene({ImageJson("Back", 0, 0, 400, 400, "", {child}), ImageJson("Front", -100, 0, 200, 200)}, "", "Low", high));
    // Relative to the centre, Front covers x -200…0, y -100…100 and Child x 100…200, y -50…50. So
    // 50, 150 meets Back alone, and 450, 0 lies beyond everything; null stands for no hit.
    const struct {
        Vec2 at;
        const char* topmost;
    } cases[] = {
        {At(-100, 0), "Low/Front"},         // the later sibling over the earlier one
        {At(150, 0), "Low/Back/Child"},     // a child over its parent
        {At(50, 150), "Low/Back"},
        {At(-190, 190), "High/Badge"},      // the canvas of the higher sort order
        {At(450, 0), nullptr},
    };
    for (const auto& c : cases) {
        Graphic* hit = UiSystem::TopmostAt(c.at);
        if (!c.topmost) {
            EXPECT_EQ(hit, nullptr);
            continue;
        }
        ASSERT_NE(hit, nullptr) << c.topmost;
        EXPECT_EQ(hit->Object().PathName(), c.topmost);
    }
    // Everything under a point, topmost first.
    std::vector<std::string> all;
    // Front is missing from the list because it ends at y 100, below this point.
    for (Graphic* g : UiSystem::RaycastAll(At(-190, 190))) all.push_back(g->Object().PathName());
    EXPECT_THAT(all, ElementsAre("High/Badge", "Low/Back"));

    // Sort order, not creation order, puts a canvas on top.
    Get<Canvas>("High").SetSortOrder(-1);
    EXPECT_EQ(UiSystem::TopmostAt(At(-190, 190))->Object().PathName(), "Low/Back");
}

TEST_F(UiPointer, IsPointerOverUiFollowsTheFirstTouch) {
    // Deco is an image that does not take input, so a touch at 0, 400 lands on something drawn but
    // not on UI.
    const std::string deco = R"({"name": "Deco", "components": [{"type": "RectTransform", "sizeDelta": [200, 200],
        "anchoredPosition": [0, 400]}, {"type": "Image", "raycastTarget": false}]})";
    Build(CanvasScene({ImageJson("Panel", 0, 0, 200, 200), deco}, "", "Hud", R"(,{"name": "Other", "components": [{"type": "Canvas"}]})"));
    auto& hud = Get<Canvas>("Hud");
    auto& other = Get<Canvas>("Other");
    EXPECT_FALSE(UiSystem::IsPointerOverUi());   // no finger on the screen

    const struct {
        Vec2 at;
        bool over;
    } cases[] = {{At(0, 0), true}, {At(0, 400), false}, {At(400, 0), false}};
    for (const auto& c : cases) {
        Down(c.at);
        EXPECT_EQ(UiSystem::IsPointerOverUi(), c.over);
        EXPECT_EQ(UiSystem::IsPointerOverUi(hud), c.over);
        // Other is an empty canvas, so asking about it must stay false even while the finger is
        // over Hud.
        EXPECT_FALSE(UiSystem::IsPointerOverUi(other));
        Up(c.at);
        EXPECT_EQ(UiSystem::IsPointerOverUi(), c.over);   // the releasing touch still counts
        runtime->Frame();
        EXPECT_FALSE(UiSystem::IsPointerOverUi());
    }
}

TEST_F(UiPointer, AnElementTurnedByCodeIsHitWhereItIsDrawn) {
    // A bar 400 × 40 at the centre; the lock puzzle turns its pieces like this.
    Build(CanvasScene({ImageJson("Bar", 0, 0, 400, 40)}));
    SceneObject& bar = Find("Canvas/Bar");
    EXPECT_TRUE(UiSystem::IsOverUi(At(180, 0)));
    EXPECT_FALSE(UiSystem::IsOverUi(At(0, 180)));

    // No frame runs between the turn and the queries, so hit testing must use the current
    // transform and not one kept from the last frame.
    bar.SetLocalEulerAngles({0, 0, 90});
    EXPECT_FALSE(UiSystem::IsOverUi(At(180, 0)));
    EXPECT_TRUE(UiSystem::IsOverUi(At(0, 180)));

    bar.SetLocalEulerAngles({0, 0, 45});
    bar.SetLocalScale({2, 1, 1});   // 800 long now
    // A point 350 from the centre along the diagonal, about 247.5 on each axis. Along the turned
    // bar that is within its half length of 400; on the other diagonal it is 350 across a half
    // thickness of 20.
    const float d = 350.f / std::sqrt(2.f);
    EXPECT_TRUE(UiSystem::IsOverUi(At(d, d)));
    EXPECT_FALSE(UiSystem::IsOverUi(At(d, -d)));
    // The result is the upright rectangle around the turned bar, so it is much taller than the bar
    // is thick.
    auto rect = UiSystem::ScreenRectOf(bar);
    ASSERT_TRUE(rect);
    // About 297, which makes the width about 594.
    const float half = (400.f + 20.f) / std::sqrt(2.f);   // (800/2 + 40/2) / √2
    EXPECT_NEAR(rect->width, 2 * half, 0.01f);
    EXPECT_NEAR(rect->Center().x, 540.f, 0.01f);
}

TEST_F(UiPointer, ClicksAreRecordedInTheTranscript) {
    std::vector<std::string> lines;
    Transcript::SetWriter([&](std::string_view line) { lines.emplace_back(line); });
    Build(CanvasScene({ButtonJson("Play", 0, -300)}));
    Tap(kOnPlay);
    // The writer holds a reference to the local lines, so it is removed before they go out of
    // scope.
    Transcript::SetWriter({});
    int clicks = 0;
    for (const auto& l : lines)
        if (l.find(R"("kind":"ui","click":"Canvas/Play")") != std::string::npos) ++clicks;
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace vz::test
