// Scroll views, drop-down lists and the listeners code adds to controls.
#include "UiTestScene.h"
#include "engine/time/Time.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

#include <gmock/gmock.h>

#include <stdexcept>

namespace vz::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Screen y grows upwards, so a rising finger raises the content position: 0 shows the list's top
// and 800 its bottom.
class UiControls : public UiFixture {
protected:
    // A 400 × 400 viewport at the screen centre (y 760…1160) over a 400 × 1200 list of six
    // buttons, 200 apart; the list's top starts at the viewport's top.
    void BuildList(const std::string& scrollFields = "") {
        // Button positions count from the list's centre, at y 560 on the screen. Item0 therefore
        // lands at 560 + 500 = 1060, and each further one 200 lower, which is what ItemAt returns.
        std::vector<std::string> items;
        for (int i = 0; i < 6; ++i)
            items.push_back(ButtonJson("Item" + std::to_string(i), 0, 500.f - 200.f * static_cast<float>(i), 300, 150));
        const std::string content = fmt::format(R"({{"name": "Content", "components": [{{"type": "RectTransform",
            "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1], "sizeDelta": [400, 1200]}}], "children": {}}})",
                                                Array(items));
        // The extra fields go straight behind "horizontal": false, so a non-empty scrollFields has
        // to begin with a comma.
        const std::string scroll = fmt::format(R"({{"name": "Scroll", "components": [
            {{"type": "RectTransform", "sizeDelta": [400, 400]}}, {{"type": "Image"}}, {{"type": "RectMask"}},
            {{"type": "ScrollRect", "content": "/Canvas/Scroll/Content", "horizontal": false{}}}], "children": [{}]}})",
                                               scrollFields, content);
        Build(CanvasScene({scroll}));
    }
    ScrollRect& Scroll() { return Get<ScrollRect>("Canvas/Scroll"); }
    // Item i's centre on the screen with the list at rest.
    static Vec2 ItemAt(int i) { return {540.f, 1060.f - 200.f * static_cast<float>(i)}; }
};

// Item1 at y 860 is inside the viewport. Item2 at y 660 is below the viewport's lower edge at 760,
// where the mask hides it.
TEST_F(UiControls, ATapInsideAScrollViewClicksItsButton) {
    BuildList();
    Tap(ItemAt(1));
    EXPECT_THAT(Journal::With("ui."), ElementsAre("ui.down Item1", "ui.up Item1", "ui.click Item1"));
    // Items scrolled out of the viewport take no taps.
    EXPECT_EQ(UiSystem::TopmostAt(ItemAt(2)), nullptr);
    // At x 720 the point is past the button's right edge at 690 but still short of the viewport's
    // edge at 740.
    EXPECT_TRUE(UiSystem::IsOverUi(ItemAt(1) + Vec2(180, 0)));   // the viewport itself
}

TEST_F(UiControls, ADragScrollsAndTakesTheClickAwayThenGlidesInRealTime) {
    BuildList();
    // The scale drops to zero before the press, so the drag, the glide and the stop at the end all
    // run with game time standing still.
    Time::SetScale(0.f);   // scroll views keep working while the game is paused
    Down(ItemAt(1));
    MoveTo(ItemAt(1) + Vec2(40, 100));   // sideways moves are ignored: the view scrolls vertically
    // The offset counts from the point of the press: 300 of finger travel gives exactly 300 of
    // content, with nothing lost to the distance that turns a press into a drag.
    MoveTo(ItemAt(1) + Vec2(0, 300));
    EXPECT_TRUE(Scroll().IsDragging());
    EXPECT_EQ(Scroll().ContentPosition(), Vec2(0, 300));
    Up(ItemAt(1) + Vec2(0, 300));
    // The button that took the press still hears the release, but no click follows once the press
    // has become a drag.
    EXPECT_THAT(Journal::With("ui."), ElementsAre("ui.down Item1", "ui.up Item1"));

    // After the finger lifts the list glides on, slowing, until it reaches its end.
    float last = Scroll().ContentPosition().y;
    EXPECT_GT(Scroll().Velocity().y, 0.f);
    for (int i = 0; i < 10; ++i) {
        runtime->Frame();
        // Equality is allowed because the list may reach its end within these frames and then
        // stand still.
        EXPECT_GE(Scroll().ContentPosition().y, last);
        last = Scroll().ContentPosition().y;
    }
    EXPECT_GT(last, 300.f);
    runtime->RunFor(3.0);
    EXPECT_EQ(Scroll().ContentPosition(), Vec2(0, 800));   // 1200 of list, 400 of view
    EXPECT_EQ(Scroll().Velocity(), Vec2(0.f));
    EXPECT_FLOAT_EQ(Scroll().NormalizedPosition().y, 0.f);   // the bottom end shows
}

TEST_F(UiControls, AClampedListStopsAtItsEnds) {
    BuildList(R"(, "inertia": false)");
    Down(ItemAt(0));
    MoveTo(ItemAt(0) + Vec2(0, -500));   // pulling down from the top: nothing to show
    EXPECT_EQ(Scroll().ContentPosition(), Vec2(0, 0));
    // The finger ends far above the screen, at y 3060; the content still stops at 800, the
    // furthest it can go.
    MoveTo(ItemAt(0) + Vec2(0, 2000));
    EXPECT_EQ(Scroll().ContentPosition(), Vec2(0, 800));
    // With inertia off, the release must not start a glide, so a further frame leaves the list
    // where it was.
    Up(ItemAt(0) + Vec2(0, 2000));
    runtime->Frame();
    EXPECT_EQ(Scroll().ContentPosition(), Vec2(0, 800));

    // A normalised 1 is the top and 0 the bottom, so the content position is (1 - n) * 800: 0.25
    // gives 600. Input outside 0…1 is clamped first, so 7 counts as 1 and gives 0.
    const struct {
        float normalised;
        float content;
    } cases[] = {{1.f, 0.f}, {0.f, 800.f}, {0.25f, 600.f}, {7.f, 0.f}};
    for (const auto& c : cases) {
        Scroll().SetVerticalNormalizedPosition(c.normalised);
        EXPECT_NEAR(Scroll().ContentPosition().y, c.content, 0.01f) << c.normalised;
    }
    EXPECT_FLOAT_EQ(Scroll().ViewportWidth(), 400.f);
}

TEST_F(UiControls, ADecelerationOfZeroStopsTheGlideAtOnce) {
    BuildList(R"(, "decelerationRate": 0)");
    Down(ItemAt(1));
    MoveTo(ItemAt(1) + Vec2(0, 150));
    Up(ItemAt(1) + Vec2(0, 150));
    // The position is taken after the release, so the frames that follow would reveal even a small
    // remaining glide.
    const Vec2 released = Scroll().ContentPosition();
    runtime->RunFrames(5);
    EXPECT_EQ(Scroll().ContentPosition(), released);
    // Code may put the content anywhere; clamping only acts on drags and glides.
    Scroll().SetContentPosition({0, -50});
    // A content position of -50 is outside the 0…800 a drag can reach, and a frame without a drag
    // or glide must not pull it back.
    runtime->Frame();
    EXPECT_EQ(Scroll().ContentPosition(), Vec2(0, -50));
}

TEST_F(UiControls, DropdownsClampTheirChoiceAndReportChanges) {
    // This string is passed to fmt::format as an argument, not as the format, so its braces stay
    // single while those in the text around it are doubled.
    const std::string caption = R"({"name": "Caption", "components": [{"type": "RectTransform"}, {"type": "Text"}]})";
    const std::string dropdown = fmt::format(R"({{"name": "Chapters", "components": [{{"type": "RectTransform"}}, {{"type": "Image"}},
        {{"type": "Dropdown", "options": ["Chapter 1", "Chapter 2", "Chapter 3"], "value": 5,
          "captionText": "/Canvas/Chapters/Caption",
          "onValueChanged": [{{"object": "/Probe", "component": "UiProbe", "method": "Value", "arg": 0}}]}}],
        "children": [{}]}})",
                                             caption);
    Build(CanvasScene({dropdown}));
    auto& list = Get<Dropdown>("Canvas/Chapters");
    auto& text = Get<Text>("Canvas/Chapters/Caption");
    std::vector<int> heard;
    // This listener joins after the scene is built, so it hears only the changes made below, while
    // the probe is wired up in the scene data.
    list.OnValueChanged().Add([&](int v) { heard.push_back(v); });

    EXPECT_EQ(list.Value(), 2);   // data beyond the options is clamped
    EXPECT_EQ(text.GetText(), "Chapter 3");
    // Each row starts from the value the one before left, beginning at 2. The choice is clamped
    // first and then compared: -4 becomes 0, which is already chosen, so nothing is reported,
    // while 9 becomes 2 and is.
    const struct {
        int set;
        int value;
        bool reported;
    } cases[] = {{2, 2, false}, {0, 0, true}, {-4, 0, false}, {9, 2, true}, {1, 1, true}};
    std::vector<std::string> expected;
    std::vector<int> expectedHeard;
    for (const auto& c : cases) {
        list.SetValue(c.set);
        EXPECT_EQ(list.Value(), c.value);
        EXPECT_EQ(text.GetText(), "Chapter " + std::to_string(c.value + 1));
        if (c.reported) {
            expected.push_back("ui.value " + std::to_string(c.value));
            expectedHeard.push_back(c.value);
        }
    }
    EXPECT_EQ(Journal::With("ui.value"), expected);
    EXPECT_EQ(heard, expectedHeard);

    // Clearing moves the value from 1 to 0 and empties the caption without a report; the
    // comparison of heard at the end covers this as well as the silent set.
    list.ClearOptions();
    EXPECT_EQ(list.Value(), 0);
    EXPECT_EQ(list.ChosenOption(), nullptr);
    EXPECT_EQ(text.GetText(), "");
    list.AddOptions({"Chapter 1", "Chapter 2"});
    list.SetValueWithoutNotify(1);
    EXPECT_EQ(text.GetText(), "Chapter 2");
    EXPECT_EQ(heard, expectedHeard);
}

// A drop-down at (0, 600) of 400 × 100 with eight options; its list below it shows three
// items of 100 at a time; a button far below it stands for the rest of the screen.
class DropdownByTouch : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The item and the list both start inactive: they are the pattern an opened list is made
        // from. Items hang from the top edge of the content, which has no height of its own in the
        // data.
        const std::string item = R"({"name": "Item", "active": false, "components": [{"type": "RectTransform", "anchorMin": [0, 1],
            "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 100]}, {"type": "Image"}, {"type": "Button"}],
            "children": [{"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]})";
        const std::string list = fmt::format(R"({{"name": "List", "active": false, "components": [{{"type": "RectTransform",
            "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 1], "sizeDelta": [0, 300]}}, {{"type": "Image"}}, {{"type": "RectMask"}},
            {{"type": "ScrollRect", "content": "/Canvas/Chapters/List/Content", "horizontal": false, "movementType": "Clamped",
              "inertia": false}}], "children": [{{"name": "Content", "components": [{{"type": "RectTransform", "anchorMin": [0, 1],
            "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 0]}}], "children": [{}]}}]}})",
                                             item);
        const std::string dropdown = fmt::format(R"({{"name": "Chapters", "components": [
            {{"type": "RectTransform", "sizeDelta": [400, 100], "anchoredPosition": [0, 600]}}, {{"type": "Image"}},
            {{"type": "Dropdown", "options": ["Chapter 1", "Chapter 2", "Chapter 3", "Chapter 4", "Chapter 5", "Chapter 6",
              "Chapter 7", "Chapter 8"], "template": "/Canvas/Chapters/List",
              "onValueChanged": [{{"object": "/Probe", "component": "UiProbe", "method": "Value", "arg": 0}}]}}], "children": [{}]}})",
                                                 list);
        // The button's centre is at y 960 - 600 = 360, well below the open list, which covers y
        // 1210…1510.
        Build(CanvasScene({ButtonJson("Behind", 0, -600), dropdown}));
    }
    Dropdown& List() { return Get<Dropdown>("Canvas/Chapters"); }
    // The canvas centre (540, 960) plus the drop-down's offset of 600 gives the middle of its
    // header.
    static constexpr Vec2 kHeader{540.f, 1560.f};
};

// Eight items of 100 in a window of 300 leave 500 to scroll. Item7 starts at y 1460 - 700 = 760
// and ends at 1260 after the full drag, the lowest of the three visible places.
TEST_F(DropdownByTouch, ATapOpensTheListADragScrollsItAndATapOnAnItemChoosesIt) {
    Tap(kHeader);
    ASSERT_TRUE(List().IsExpanded());
    // The size is asserted, not just expected, because the lines below index up to item 7.
    ASSERT_EQ(List().Items().size(), 8u);
    EXPECT_EQ(List().Items()[7]->Name(), "Item7");
    EXPECT_EQ(List().Items()[7]->GetComponentInChildren<Text>()->GetText(), "Chapter 8");
    // The first three show: the first item's centre lies 100 below the header's.
    EXPECT_EQ(*UiSystem::ScreenCenterOf(*List().Items()[0]), Vec2(540, 1460));
    // The last item lies under the mask until the list is dragged up by 500.
    const Vec2 from{540.f, 1250.f};
    // The press lands on the third item, which spans y 1210…1310, so a click wrongly kept after
    // the drag would choose it and show up in the journal.
    Down(from);
    for (float dy = 100.f; dy <= 500.f; dy += 100.f) MoveTo(from + Vec2(0.f, dy));
    Up(from + Vec2(0.f, 500.f));
    EXPECT_TRUE(List().IsExpanded()) << "a drag chooses nothing";
    EXPECT_EQ(Journal::With("ui.value"), std::vector<std::string>{});
    const Vec2 last = *UiSystem::ScreenCenterOf(*List().Items()[7]);
    EXPECT_EQ(last, Vec2(540, 1260));
    Tap(last);
    EXPECT_FALSE(List().IsExpanded());
    EXPECT_EQ(List().Value(), 7);
    EXPECT_EQ(Journal::With("ui.value"), std::vector<std::string>{"ui.value 7"});
    EXPECT_FALSE(Find("Canvas/Chapters/List").ActiveSelf());
    // The copies are given one frame to go before the children are counted.
    runtime->Frame();
    EXPECT_EQ(Find("Canvas/Chapters/List/Content").Children().size(), 1u) << "only the item the copies were made from stays";

    // Opened again, the chosen one is in view.
    Tap(kHeader);
    ASSERT_TRUE(List().IsExpanded());
    const Vec2 chosen = *UiSystem::ScreenCenterOf(*List().Items()[7]);
    // These bounds are the edges of the list's window. Unscrolled, Item7 would be at y 760, so
    // passing means that opening has scrolled to the chosen item.
    EXPECT_GE(chosen.y, 1210.f);
    EXPECT_LE(chosen.y, 1510.f);
}

// The same point is tapped twice: the first tap is used up by closing the list, and only the
// second reaches the button.
TEST_F(DropdownByTouch, ATapBesideTheOpenListClosesItAndReachesNothingElse) {
    Tap(kHeader);
    ASSERT_TRUE(List().IsExpanded());
    Tap({540.f, 360.f});   // on the button below
    EXPECT_FALSE(List().IsExpanded());
    EXPECT_EQ(Journal::With("ui.click"), std::vector<std::string>{});
    EXPECT_EQ(List().Value(), 0);
    Tap({540.f, 360.f});   // closed, the screen takes taps again
    EXPECT_EQ(Journal::With("ui.click"), std::vector<std::string>{"ui.click Behind"});
    Tap(kHeader);
    Tap(kHeader);   // the header again closes it
    EXPECT_FALSE(List().IsExpanded());
    // The list is opened once more so that hiding the drop-down has something to close.
    Tap(kHeader);
    Find("Canvas/Chapters").SetActive(false);
    EXPECT_FALSE(List().IsExpanded()) << "a hidden drop-down keeps no list open";
}

TEST_F(UiControls, ADropdownWithoutAListSaysSoAndStaysClosed) {
    Build(CanvasScene({R"({"name": "Chapters", "components": [{"type": "RectTransform", "sizeDelta": [400, 100]},
        {"type": "Image"}, {"type": "Dropdown", "options": ["Chapter 1"]}]})"}));
    // With no position in its data, the drop-down sits at the canvas centre, where this tap lands.
    // The attempt to open it is what logs the message.
    Tap(At(0, 0));
    EXPECT_FALSE(Get<Dropdown>("Canvas/Chapters").IsExpanded());
    EXPECT_TRUE(log.Contains("Dropdown Canvas/Chapters: its list needs a template with a scroll view whose content holds an item"));
}

// A screen that listens to a button.
class ClickListener final : public Behaviour {
    VZ_TYPE(ClickListener, Behaviour)
public:
    // The object's name goes into the entry, so one method bound for two owners leaves entries
    // that can be told apart.
    void Heard() { Journal::Add("listener.Heard " + Name()); }
};

TEST_F(UiControls, ListenersRunInOrderAndEndWithTheirOwners) {
    // The type must be registered before Build, since the scene data refers to it by name.
    TypeRegistry::Instance().Add<ClickListener>();
    Build(CanvasScene({ButtonJson("Play", 0, 0)}, "", "Canvas", R"(,{"name": "Shop", "components": [{"type": "ClickListener"}]},
                                                               {"name": "Menu", "components": [{"type": "ClickListener"}]})"));
    auto& button = Get<Button>("Canvas/Play");
    auto& shop = Get<ClickListener>("Shop");
    auto& menu = Get<ClickListener>("Menu");
    // The listeners cover a method bound to an owner, a lambda tied to an owner and free lambdas,
    // one of them kept by its token. The throwing one stands in the middle, so the two after it
    // show that an exception does not end the round.
    button.OnClick().Add<&ClickListener::Heard>(&shop);
    button.OnClick().Add(menu, [] { Journal::Add("listener.lambda Menu"); });
    button.OnClick().Add([] { throw std::runtime_error("broken handler"); });
    const auto token = button.OnClick().Add([] { Journal::Add("listener.free"); });
    button.OnClick().Add<&ClickListener::Heard>(&menu);

    Tap(At(0, 0));
    std::vector<std::string> heard = Journal::Entries();
    // The whole journal is read because the order between ui and listener entries matters; only
    // the game entries are dropped from it.
    std::erase_if(heard, [](const std::string& e) { return e.rfind("game.", 0) == 0; });
    EXPECT_THAT(heard, ElementsAre("ui.down Play", "ui.up Play", "ui.click Play", "listener.Heard Shop", "listener.lambda Menu",
                                   "listener.free", "listener.Heard Menu"));
    EXPECT_TRUE(log.Contains("broken handler"));

    Journal::Clear();
    button.OnClick().Remove(token);
    button.OnClick().Remove<&ClickListener::Heard>(&shop);
    runtime->Destroy(&menu.Object());   // both of its listeners go with it
    runtime->Frame();
    // Of five listeners, the token removes one, the method and owner pair another, and destroying
    // Menu its two, which leaves one.
    EXPECT_EQ(button.OnClick().Count(), 1u);   // only the throwing one is left
    Tap(At(0, 0));
    EXPECT_THAT(Journal::With("listener."), IsEmpty());
    // The click recorded through the scene data is untouched by the removals and still arrives.
    EXPECT_THAT(Journal::With("ui.click"), ElementsAre("ui.click Play"));
}

// Click returns whether the click went through. The journal holds a single entry after both calls,
// so the refused one reached no listener.
TEST_F(UiControls, CodeCanClickOnlyAnInteractableButton) {
    Build(CanvasScene({ButtonJson("Play", 0, 0)}));
    auto& button = Get<Button>("Canvas/Play");
    EXPECT_TRUE(button.Click());
    button.SetInteractable(false);
    EXPECT_FALSE(button.Click());
    EXPECT_EQ(button.State(), SelectionState::Disabled);
    EXPECT_THAT(Journal::With("ui.click"), ElementsAre("ui.click Play"));
}

} // namespace
} // namespace vz::test
