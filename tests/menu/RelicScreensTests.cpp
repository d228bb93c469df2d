// The relic book and the relic scroll: found relics follow room progress, new finds glow
// once, counters follow the replay's passes; every loop stays inside the lists it reads;
// pages, the information bubble, and the scroll's groups.
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/PlayerData.h"
#include "game/menu/relics/RelicsButton.h"
#include "game/menu/relics/RelicsScreen.h"
#include "game/menu/relics/RelicsScreenBook.h"
#include "menu/MenuFixture.h"
#include "support/ShippedRun.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace vz::test {
namespace {

// The room list: room 0, then two rooms of each chapter.
const std::vector<std::string> kRelics = {"JUNGLE_TRAP", "FLUTE_RELIC", "GLOBE_RELIC", "DESERT_TRAP",
                                          "POTION_RELIC", "SNOW_TRAP", "NORTHERN_CROWN_RELIC"};
// Read in step with kRelics: index i of both lists describes room i, so a relic added to one needs
// an entry at the same place in the other.
const std::vector<std::string> kChapters = {"JUNGLE", "JUNGLE", "JUNGLE", "DESERT", "DESERT", "SNOW", "SNOW"};

// The parts of the book a test may vary. With the default slots, slot i holds the relic of room i,
// which lets the tests use one index for both.
struct BookLayout {
    std::vector<std::string> slots = kRelics;
    int pages = 2;
    float bubbleSpeed = 5.f;
};

// Builds a small menu from JSON text, with the book and the scroll under one canvas, then drives
// the screens through their own methods and reads back the scene objects.
class RelicScreens : public MenuFixture {
protected:
    // The frame length is set before a test calls StartMenu. At 0.02 s a frame, the waits below
    // come to 0.1 s for 5 frames, 0.3 s for 15 and 0.6 s for 30.
    void SetUp() override {
        MenuFixture::SetUp();
        RelicsScreenBook::Instance = nullptr;
        RelicsScreen::Instance = nullptr;
        frameSeconds = 0.02;
    }
    // The Instance pointers are static and outlive a test, so they are cleared on both sides of
    // it. Some tests also call TearDown and SetUp themselves to start a second menu, so the pair
    // has to work when repeated.
    void TearDown() override {
        MenuFixture::TearDown();
        RelicsScreenBook::Instance = nullptr;
        RelicsScreen::Instance = nullptr;
    }
    // Room i gets relic kRelics[i], chapter kChapters[i] and the single scene "Ri". Doubled braces
    // are fmt's escape for the literal braces of the JSON.
    static std::string Sequencing() {
        std::vector<std::string> rooms;
        for (std::size_t i = 0; i < kRelics.size(); ++i)
            rooms.push_back(fmt::format(R"({{"ProgresBarImage": "{}", "Chapter": "{}", "SceneNames": ["R{}"]}})", kRelics[i], kChapters[i], i));
        // The result has no trailing comma; callers append one before the next root object.
        return fmt::format(R"({{"name": "Sequencing", "components": [{{"type": "ScenesInGames", "_scenesForSingleGame": [{}],
            "_shuffledChapters": [{{"Chapter": "JUNGLE"}}, {{"Chapter": "DESERT"}}, {{"Chapter": "SNOW"}}]}}]}})",
                           fmt::join(rooms, ", "));
    }
    // The slots and pages, each followed by a comma.
    static std::string Children(const std::vector<std::string>& slots, const std::vector<std::string>& pages) {
        // The trailing commas let Book put its fixed children straight after this text, and an
        // empty list adds nothing, so a book with 0 pages is still valid JSON.
        std::string out;
        for (const auto& s : slots) out += s + ",\n";
        for (const auto& p : pages) out += p + ",\n";
        return out;
    }
    // Writes the whole book as text: first the parts that repeat for each slot and page, then the
    // frame that refers to them.
    static std::string Book(const BookLayout& book) {
        std::vector<std::string> slotObjects, records, pages, pageRefs;
        for (std::size_t i = 0; i < book.slots.size(); ++i) {
            // References inside the scene data start from the object's id, "book", while the tests
            // look objects up by their place in the hierarchy, "Canvas/RelicsBook/...".
            const std::string path = fmt::format("book/Slot{}", i);
            // A slot starts out as not found: Empty is enabled, Fill, Glow and Counter are
            // disabled and Model is inactive. The name "Relic i" and sprite "Si" carry the slot
            // number, so the bubble's content shows which slot it came from.
            slotObjects.push_back(fmt::format(R"({{"name": "Slot{}", "components": [
                {{"type": "RelicsButton", "_relicIcon": "{}/Model:Image", "_relicName": "Relic {}", "_infoBubblePosition": "book/BubblePoint"}}],
              "children": [{{"name": "Empty", "components": [{{"type": "Image"}}]}}, {{"name": "Fill", "components": [{{"type": "Image", "enabled": false}}]}},
                {{"name": "Glow", "components": [{{"type": "Image", "enabled": false}}]}},
                {{"name": "Model", "active": false, "components": [{{"type": "Image", "sprite": "S{}"}}]}},
                {{"name": "Counter", "components": [{{"type": "Text", "enabled": false}}]}}]}})",
                                              i, path, i, i));
            // RelicType holds the same string as a room's ProgresBarImage, which is how slot and
            // room are matched in this data. The numbered placeholders are there because the path
            // is used several times.
            records.push_back(fmt::format(R"({{"RelicType": "{0}", "Relics": "{1}/Model", "EmptyImage": "{1}/Empty:Image",
                "FillImage": "{1}/Fill:Image", "GlowImage": "{1}/Glow:Image", "NumberOfCollectedRelic": "{1}/Counter:Text"}})",
                                          book.slots[i], path));
        }
        // Pages start at alpha 0, so a page seen at 1 was turned on by the book. The slots are
        // siblings of the pages, not their children, so turning a page does not touch the objects
        // the slot checks read.
        for (int p = 0; p < book.pages; ++p) {
            pages.push_back(fmt::format(R"({{"name": "Page{}", "components": [{{"type": "CanvasGroup", "alpha": 0}}]}})", p));
            pageRefs.push_back(fmt::format(R"("book/Page{}:CanvasGroup")", p));
        }
        // The book starts hidden at alpha 0. BubblePoint lies at (0, 2, 0), away from the origin,
        // so a bubble found there has really been moved. The bubble's screen type is NONE, unlike
        // the book's own SCREEN.
        return fmt::format(R"({{"name": "RelicsBook", "id": "book", "components": [
            {{"type": "CanvasGroup", "alpha": 0}}, {{"type": "CustomScreen", "_screenType": "SCREEN"}},
            {{"type": "RelicsScreenBook", "_colorsForText": ["#000000", "#00ff00", "#0000ff"], "_relics": [{}],
              "_pagesCanvasGroup": [{}], "_nextButton": "book/Next:Button", "_previousButton": "book/Previous:Button",
              "_relicInfoCustomScreen": "book/Bubble:CustomScreen", "_relicInfoText": "book/Bubble/Name:Text",
              "_relicInfoImage": "book/Bubble/Picture:Image", "_speedBubbleShow": {}}}],
          "children": [{}
            {{"name": "Next", "components": [{{"type": "Button"}}]}}, {{"name": "Previous", "components": [{{"type": "Button"}}]}},
            {{"name": "BubblePoint", "position": [0, 2, 0]}},
            {{"name": "Bubble", "components": [{{"type": "CanvasGroup", "alpha": 0}}, {{"type": "CustomScreen", "_screenType": "NONE"}}],
             "children": [{{"name": "Name", "components": [{{"type": "Text"}}]}}, {{"name": "Picture", "components": [{{"type": "Image"}}]}}]}}]}})",
                           fmt::join(records, ", "), fmt::join(pageRefs, ", "), book.bubbleSpeed, Children(slotObjects, pages));
    }
    // One group a room, stacked 100 units apart from 0 down to -600, inside content 800 high and a
    // view 400 high, so there is something to scroll.
    static std::string Scroll() {
        std::vector<std::string> groups, refs;
        for (std::size_t i = 0; i < kRelics.size(); ++i) {
            groups.push_back(fmt::format(R"({{"name": "Room{}", "position": [0, {}, 0], "components": [{{"type": "CanvasGroup"}}]}})", i,
                                         -100 * static_cast<int>(i)));
            refs.push_back(fmt::format(R"("scroll/View/Content/Room{}:CanvasGroup")", i));
        }
        return fmt::format(R"({{"name": "RelicsScroll", "id": "scroll", "components": [
            {{"type": "CanvasGroup", "alpha": 0}}, {{"type": "CustomScreen", "_screenType": "SCREEN"}},
            {{"type": "RelicsScreen", "_relicsCanvasGroup": [{}], "_scrollRect": "scroll/View:ScrollRect"}}],
          "children": [{{"name": "View", "components": [{{"type": "RectTransform", "sizeDelta": [800, 400]}},
              {{"type": "ScrollRect", "content": "scroll/View/Content:RectTransform", "vertical": true, "horizontal": false}}],
            "children": [{{"name": "Content", "components": [{{"type": "RectTransform", "sizeDelta": [800, 800]}}], "children": [{}]}}]}}]}})",
                           fmt::join(refs, ", "), fmt::join(groups, ", "));
    }
    // The sprite catalogue goes in first, since the slots built by StartMenu name its entries.
    void StartBook(const BookLayout& book = {}) {
        AddSprites();
        StartMenu(Sequencing() + R"(, {"name": "Canvas", "id": "canvas", "components": [{"type": "ScreenManager"}], "children": [)" +
                  Book(book) + ", " + Scroll() + "]}");
    }
    // Eight sprites for seven rooms: the eighth, S7, serves the extra slot of the test with two
    // slots of one relic.
    void AddSprites() {
        content->AddCatalog("sprites", R"({"entries": {"S0": {"width": 10, "height": 10}, "S1": {"width": 20, "height": 20},
            "S2": {"width": 30, "height": 30}, "S3": {"width": 10, "height": 10}, "S4": {"width": 10, "height": 10},
            "S5": {"width": 10, "height": 10}, "S6": {"width": 10, "height": 10}, "S7": {"width": 10, "height": 10}}})");
    }
    // Needs a started book; before StartBook the Instance pointer is null.
    RelicsScreenBook& TheBook() { return *RelicsScreenBook::Instance; }
    const RelicForBook& Slot(std::size_t i) { return TheBook().Relics()[i]; }
    // All three signs must agree, so a slot that is only half switched over counts as not filled.
    bool Filled(std::size_t i) { return Slot(i).FillImage->Enabled() && !Slot(i).EmptyImage->Enabled() && Slot(i).Relics->ActiveSelf(); }
    bool Glows(std::size_t i) { return Slot(i).GlowImage->Enabled(); }
    std::string Counter(std::size_t i) { return Slot(i).NumberOfCollectedRelic->GetText(); }
    // Indexes come out in ascending order, which is what lets the tests compare with ElementsAre.
    std::vector<std::size_t> FilledSlots() {
        std::vector<std::size_t> out;
        for (std::size_t i = 0; i < TheBook().Relics().size(); ++i)
            if (Filled(i)) out.push_back(i);
        return out;
    }
    std::vector<std::size_t> GlowingSlots() {
        std::vector<std::size_t> out;
        for (std::size_t i = 0; i < TheBook().Relics().size(); ++i)
            if (Glows(i)) out.push_back(i);
        return out;
    }
    // Opens the book by its own method, then gives it 0.1 s to settle before anything is read.
    void Visit() {
        TheBook().ShowRelicsScreenBook();
        runtime->RunFrames(5);
    }
    void Close() {
        TheBook().OnCloseButtonClick();
        runtime->RunFrames(5);
    }
    // Room `room` completed in the normal order.
    static void Complete(int rooms) {
        // The argument is a count, not a room index: Complete(2) means rooms 0 and 1 are passed
        // and room 2 is next. The replay's position is stored separately and stays as it was.
        PlayerData::SetProgressRoom(rooms);
        PlayerData::SetCurrentRoom(rooms);
    }
};

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Follows the stored count of announced relics through the visits: a found relic glows while its
// room lies at or past that count, and a visit then raises the count.
TEST_F(RelicScreens, NewFindsGlowOnTheFirstVisitOnlyAndCountersReadOne) {
    StartBook();
    Visit();
    EXPECT_THAT(FilledSlots(), IsEmpty());
    EXPECT_THAT(GlowingSlots(), IsEmpty());
    // The screen manager knows the book by its object name, while analytics gets the separate name
    // "relics_screen".
    EXPECT_EQ(ScreenManager::Instance->ActiveScreen(), "RelicsBook");
    EXPECT_THAT(analytics->Values("game_screen", "screen_name"), ::testing::Contains("relics_screen"));
    Close();

    Complete(1);
    Visit();
    EXPECT_THAT(FilledSlots(), ElementsAre(0u));
    EXPECT_THAT(GlowingSlots(), ElementsAre(0u));
    EXPECT_EQ(Counter(0), "1");
    EXPECT_TRUE(Slot(0).NumberOfCollectedRelic->Enabled());
    // This stored count is what keeps slot 0 from glowing on the next visit.
    EXPECT_EQ(PlayerData::NumberOfUnlockedRelics(), 1);
    Close();
    EXPECT_THAT(FilledSlots(), IsEmpty());   // closing clears the slots

    Visit();   // the second visit: found, no longer new
    EXPECT_THAT(FilledSlots(), ElementsAre(0u));
    EXPECT_THAT(GlowingSlots(), IsEmpty());
    Close();

    // One relic is already announced and two rooms are passed, so the glow covers index 1 alone
    // while slots 0 and 1 are both filled.
    Complete(2);
    Visit();
    EXPECT_THAT(FilledSlots(), ElementsAre(0u, 1u));
    EXPECT_THAT(GlowingSlots(), ElementsAre(1u));
    EXPECT_EQ(PlayerData::NumberOfUnlockedRelics(), 2);
}

// In the replay the rooms come in a shuffled order, so the glow and the counters follow positions
// in that order, while the filled slots follow ProgressRoom.
TEST_F(RelicScreens, TheReplayCountsPassesAndEveryLoopStaysInsideItsList) {
    PlayerData::SetShuffledRoomsOn(1);
    PlayerData::SetNumberOfTimesAllChaptersPassed(2);
    // "ProgressRoom" keeps growing in the replay, far past the room list; a damaged stored
    // count of announced relics is below 0.
    PlayerData::SetProgressRoom(40);
    PlayerData::SetCurrentShuffledRoom(2);
    PlayerData::SetNumberOfUnlockedRelics(-5);
    StartBook();
    const std::vector<int> order = ScenesInGames::Instance->ShuffledScenesToPlay();
    // Guards the reads of order[0] and order[1] below, and leaves at least one room of the order
    // not yet met again.
    ASSERT_GE(order.size(), 3u);
    Visit();
    // A progress of 40 fills the seven slots there are and no more.
    EXPECT_EQ(FilledSlots().size(), kRelics.size());
    for (std::size_t i = 0; i < kRelics.size(); ++i) {
        // The shuffled position is 2, so the rooms at order[0] and order[1] have been met again
        // and read the pass count of 2. The others still read 1, one pass fewer.
        const bool metAgain = static_cast<int>(i) == order[0] || static_cast<int>(i) == order[1];
        EXPECT_EQ(Counter(i), metAgain ? "2" : "1") << "slot " << i;
        if (metAgain) {
            EXPECT_EQ(Slot(i).NumberOfCollectedRelic->GetColor(), *Color::FromHex("#00ff00"));
        }
    }
    // The slots are listed in ascending order but the shuffled rooms may not be. With an order
    // starting 5, 1 the glowing slots read 1, 5.
    EXPECT_THAT(GlowingSlots(), ElementsAre(std::min(order[0], order[1]), std::max(order[0], order[1])));
    // The count ends at the replay position, 2. Adding the two new finds to the stored -5 would
    // have left -3.
    EXPECT_EQ(PlayerData::NumberOfUnlockedRelics(), 2);
    Close();

    // A stored position past the shuffled order: the glow stops at its end, and from 12 on
    // the rooms outside the order read the pass count too.
    PlayerData::SetCurrentShuffledRoom(99);
    Visit();
    // The count stops at the length of the order instead of taking over the stored 99.
    EXPECT_EQ(PlayerData::NumberOfUnlockedRelics(), static_cast<int>(order.size()));
    for (std::size_t i = 0; i < kRelics.size(); ++i) EXPECT_EQ(Counter(i), "2") << "slot " << i;
}

// Slot 7 repeats the relic of slot 1. If each glowing slot raised the count, it would reach 3 here
// and room 2's relic would pass as announced before it was found.
TEST_F(RelicScreens, TwoSlotsOfOneRelicBothGlowButTheAnnouncedCountMovesOncePerRoom) {
    BookLayout book;
    book.slots.push_back("FLUTE_RELIC");
    StartBook(book);
    Complete(2);
    Visit();
    EXPECT_THAT(GlowingSlots(), ElementsAre(0u, 1u, 7u));
    EXPECT_EQ(PlayerData::NumberOfUnlockedRelics(), 2);
    Close();
    Complete(3);
    Visit();
    EXPECT_THAT(GlowingSlots(), ElementsAre(2u));   // room 2's relic is announced, not skipped
}

TEST_F(RelicScreens, PageButtonsHideAtTheEndsAndABookWithoutPagesWarnsOnce) {
    StartBook();
    // The lookups go through the fixture's runtime at each call, so both helpers keep working
    // after the menu is rebuilt further down.
    auto shown = [&](const char* name) { return runtime->FindByPath(std::string("Canvas/RelicsBook/") + name)->ActiveSelf(); };
    auto alpha = [&](int p) { return runtime->FindByPath("Canvas/RelicsBook/Page" + std::to_string(p))->GetComponent<CanvasGroup>()->Alpha(); };
    // The book has not been opened yet: its first page and its buttons are already set up at the
    // start.
    EXPECT_FALSE(shown("Previous"));
    EXPECT_TRUE(shown("Next"));
    EXPECT_EQ(alpha(0), 1.f);
    TheBook().OnNextPageButtonClick();
    EXPECT_EQ(TheBook().CurrentPageNumber(), 1);
    EXPECT_EQ(alpha(0), 0.f);
    EXPECT_EQ(alpha(1), 1.f);
    EXPECT_FALSE(shown("Next"));
    EXPECT_TRUE(shown("Previous"));
    TheBook().OnNextPageButtonClick();   // on the last page: stays
    EXPECT_EQ(TheBook().CurrentPageNumber(), 1);
    TheBook().OnPreviousPageButtonClick();
    EXPECT_EQ(TheBook().CurrentPageNumber(), 0);
    EXPECT_TRUE(shown("Next"));
    EXPECT_FALSE(shown("Previous"));
    // Shows that a book with pages does not warn, so the single warning counted at the end belongs
    // to the book without them.
    EXPECT_EQ(log.Count("has no pages"), 0);

    // Starts over with a second menu inside the same test.
    TearDown();
    SetUp();
    StartBook({.slots = kRelics, .pages = 0});
    // With 0 pages there is no valid page index, so both presses and the visit must leave the list
    // alone. The three calls together produce one warning.
    TheBook().OnNextPageButtonClick();
    TheBook().OnPreviousPageButtonClick();
    Visit();
    EXPECT_FALSE(shown("Previous"));
    EXPECT_FALSE(shown("Next"));
    EXPECT_EQ(log.Count("has no pages"), 1);
}

TEST_F(RelicScreens, AnotherRelicWhileTheBubbleIsOpenSwapsItAndPressesDuringTheSwapAreIgnored) {
    StartBook();
    Complete(3);
    Visit();
    // Calls the slot's handler directly, so no pointer position or hit test is involved.
    auto press = [&](int slot) {
        runtime->FindByPath("Canvas/RelicsBook/Slot" + std::to_string(slot))->GetComponent<RelicsButton>()->OnRelicButtonCick();
    };
    auto name = [&] { return runtime->FindByPath("Canvas/RelicsBook/Bubble/Name")->GetComponent<Text>()->GetText(); };
    SceneObject& bubble = *runtime->FindByPath("Canvas/RelicsBook/Bubble");
    press(0);
    EXPECT_EQ(name(), "Relic 0");
    // The text is set at the press, but the bubble counts as shown only once it has arrived.
    EXPECT_FALSE(TheBook().InfoBubbleShow());
    runtime->RunFrames(30);
    ASSERT_TRUE(TheBook().InfoBubbleShow());
    // Compared exactly, not within a tolerance: the bubble has to end on the point itself and at
    // full scale.
    EXPECT_EQ(bubble.Position(), Vec3(0, 2, 0));
    EXPECT_EQ(bubble.LocalScale(), Vec3(1.f));

    // A swap closes the bubble with its old text, then opens it with the new one. InfoButtonCliced
    // stays true for that time, and presses are dropped, not queued, while it does.
    press(1);
    EXPECT_TRUE(TheBook().InfoButtonCliced());
    press(2);   // ignored during the swap
    // After 0.1 s the old bubble is still closing, so it must keep the old name.
    runtime->RunFrames(5);
    EXPECT_EQ(name(), "Relic 0");
    runtime->RunFrames(30);
    // Relic 1 and not Relic 2: the press on slot 2 left no trace.
    EXPECT_EQ(name(), "Relic 1");
    EXPECT_FALSE(TheBook().InfoButtonCliced());
    EXPECT_EQ(runtime->FindByPath("Canvas/RelicsBook/Bubble/Picture")->GetComponent<Image>()->Sprite().name, "S1");

    TheBook().OnCloseRelicInfoButtonClick();
    runtime->RunFrames(30);
    EXPECT_FALSE(TheBook().InfoBubbleShow());
    EXPECT_EQ(bubble.GetComponent<CanvasGroup>()->Alpha(), 0.f);
}

// A bubble speed of 0 or less would never arrive (or move away): the bubble opens and
// closes at once, and the book says so once.
TEST_F(RelicScreens, ABubbleSpeedOfZeroOrLessOpensAndClosesAtOnceWithOneWarning) {
    for (float speed : {0.f, -3.f}) {
        SCOPED_TRACE(speed);
        // The test framework has already run SetUp, so each pass tears that menu down before
        // building its own. Clearing the log makes the warning count apply to this speed alone.
        TearDown();
        SetUp();
        log.Clear();
        StartBook({.bubbleSpeed = speed});
        Complete(3);
        Visit();
        runtime->FindByPath("Canvas/RelicsBook/Slot1")->GetComponent<RelicsButton>()->OnRelicButtonCick();
        // A single frame is enough here, where the default speed of 5 is given 30 frames.
        runtime->Frame();
        EXPECT_TRUE(TheBook().InfoBubbleShow());
        EXPECT_EQ(runtime->FindByPath("Canvas/RelicsBook/Bubble")->Position(), Vec3(0, 2, 0));
        TheBook().OnCloseRelicInfoButtonClick();
        runtime->Frame();
        EXPECT_FALSE(TheBook().InfoBubbleShow());
        // Opening and closing both meet the unusable speed, yet the warning appears once.
        EXPECT_EQ(log.Count("would never arrive; the bubble opens and closes at once"), 1);
    }
}

// Rooms below ProgressRoom show at alpha 1 and the rest at 0.3. A progress beyond the list changes
// no group, unlike the book, which fills all its slots.
TEST_F(RelicScreens, TheScrollShowsPassedRoomsAtFullStrengthAndKeepsItsLookPastTheList) {
    StartBook();
    auto alphas = [&] {
        std::vector<float> out;
        for (std::size_t i = 0; i < kRelics.size(); ++i)
            out.push_back(runtime->FindByPath("Canvas/RelicsScroll/View/Content/Room" + std::to_string(i))->GetComponent<CanvasGroup>()->Alpha());
        return out;
    };
    RelicsScreen::Instance->ShowRelicsSreen();
    runtime->RunFrames(15);
    EXPECT_EQ(ScreenNamed("Canvas/RelicsScroll").GetCanvasGroup()->Alpha(), 1.f);
    EXPECT_THAT(alphas(), ::testing::Each(0.3f));
    PlayerData::SetProgressRoom(2);
    // Called directly, so the groups are updated without closing and reopening the scroll.
    RelicsScreen::Instance->ActivateRelicsCanvasGroup();
    EXPECT_THAT(alphas(), ElementsAre(1.f, 1.f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f));
    // The expected values are those of progress 2, which shows that 40 left the groups as they
    // were.
    PlayerData::SetProgressRoom(40);
    RelicsScreen::Instance->ActivateRelicsCanvasGroup();
    EXPECT_THAT(alphas(), ElementsAre(1.f, 1.f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f));
    RelicsScreen::Instance->OnCloseRelicsScreenButtonClick();
    runtime->RunFrames(15);
    EXPECT_EQ(ScreenNamed("Canvas/RelicsScroll").GetCanvasGroup()->Alpha(), 0.f);
}

TEST_F(RelicScreens, TheMenuButtonsOpenTheBookAndTheScroll) {
    AddSprites();
    // The same menu as StartBook makes, with ButtonControl added to the canvas, since the presses
    // here go through it.
    StartMenu(Sequencing() + R"(, {"name": "Canvas", "id": "canvas", "components": [{"type": "ScreenManager"}, {"type": "ButtonControl"}],
        "children": [)" + Book({}) + ", " + Scroll() + "]}");
    ButtonControl::Instance->OnRelicScreenBookButtonClick();
    // The book is fully visible within 2 frames, while the scroll below is given 15 for its fade.
    // The scroll is opened with the book still open.
    runtime->RunFrames(2);
    EXPECT_EQ(ScreenNamed("Canvas/RelicsBook").GetCanvasGroup()->Alpha(), 1.f);
    ButtonControl::Instance->OnRelicScreenScrollButtonClick();
    runtime->RunFrames(15);
    EXPECT_EQ(ScreenNamed("Canvas/RelicsScroll").GetCanvasGroup()->Alpha(), 1.f);
    EXPECT_FALSE(log.Contains("not part of this build"));
}

// The shipped book: a press opens the bubble in about 0.3 s, and another relic pressed
// while it is open swaps it in about half a second.
TEST(ShippedRelicBook, TheBubbleOpensAtOnceAndAnotherRelicSwapsIt) {
    ShippedRun run;
    // Each script line is a time in seconds, a command and its arguments. The preferences are set
    // at 0, the book opens at 4, and the three slots are pressed a second apart, leaving each swap
    // time to finish before the next press.
    ASSERT_TRUE(run.Start("0 pref BenchmarkQualitySet int 2\n0 pref SubscribeScreen int 1\n0 pref SinglePlayerCurrentRoom int 3\n"
                          "0 pref ProgressRoom int 3\n4 press MenuCanvas/MainScreen/BookButton/Face\n"
                          "5 press MenuCanvas/RelicsBook/Pages/Page0/Slot_TOTEM_RELIC\n"   // a middle slot, the nearest
                          "6 press MenuCanvas/RelicsBook/Pages/Page0/Slot_JUNGLE_TRAP\n"   // the top row
                          "7 press MenuCanvas/RelicsBook/Pages/Page0/Slot_DRUM_RELIC\n"))  // the bottom row, the farthest
        << run.Error();
    auto name = [&] { return run.GetRuntime().FindByPath("MenuCanvas/RelicsBook/InfoBubble/Name")->GetComponent<Text>()->GetText(); };
    // Stops between opening the book at 4 and the first press at 5, so the book exists and its
    // bubble is still closed.
    run.RunUntil(4.9);
    ASSERT_TRUE(RelicsScreenBook::Instance);
    RelicsScreenBook& book = *RelicsScreenBook::Instance;
    SceneObject& bubble = *run.GetRuntime().FindByPath("MenuCanvas/RelicsBook/InfoBubble");
    // Read from the scene, so the test still holds if the point is moved in the data.
    const Vec3 point = run.GetRuntime().FindByPath("MenuCanvas/RelicsBook/BubblePoint")->Position();
    EXPECT_FALSE(book.InfoBubbleShow());
    run.RunUntil(5.0 + 0.35);
    EXPECT_TRUE(book.InfoBubbleShow()) << "the bubble is still on its way";
    EXPECT_EQ(bubble.Position(), point);
    EXPECT_EQ(bubble.LocalScale(), Vec3(1.f));
    EXPECT_EQ(name(), "Totem");
    // The time must match the press in the script above. The name is the text shown to the player,
    // not the slot's object name: Slot_DRUM_RELIC reads "Drum".
    struct Swap {
        double at;
        const char* name;
    };
    // For the press at 6.0 the checks fall at 6.1, with the swap under way, at 6.6, with the new
    // bubble in place, and at 6.7, when presses are accepted again. The slots lie at different
    // distances, and both must keep to these times.
    for (const Swap s : {Swap{6.0, "Jungle Trap"}, Swap{7.0, "Drum"}}) {
        SCOPED_TRACE(s.name);
        run.RunUntil(s.at + 0.1);
        EXPECT_TRUE(book.InfoButtonCliced()) << "the swap has begun";
        run.RunUntil(s.at + 0.2 + 0.4);
        EXPECT_EQ(name(), s.name);
        EXPECT_TRUE(book.InfoBubbleShow());
        EXPECT_EQ(bubble.Position(), point);
        run.RunUntil(s.at + 0.2 + 0.4 + 0.1);
        EXPECT_FALSE(book.InfoButtonCliced()) << "the swap has ended";
    }
}

} // namespace
} // namespace vz::test
