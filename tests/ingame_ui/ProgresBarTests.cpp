// The room progress bar: groups of n slots, passed and coming slots with the icons of their
// relic kinds, the effects on the room just passed or on a new group's second slot, the
// analytics of a changed progress, and the sound behaviour of bad counts and missing data.
#include "engine/animation/Animator.h"
#include "engine/ui/RectTransform.h"
#include "game/ingame_ui/ProgresBar.h"
#include "platform/Platform.h"
#include "support/InGameUiFixture.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Builds a whole scene around one bar. The bar reads the stored player data during Boot, so each
// test sets the room, progress and shuffle values first and then only looks at the result.
class Bar : public InGameUiFixture {
protected:
    // `kinds`: each room's relic kind, in list order. "GLOBE_RELIC" has no icon.
    void Boot(int slots, const std::vector<std::string>& kinds) {
        std::vector<std::string> rooms;
        for (std::size_t i = 0; i < kinds.size(); ++i)
            rooms.push_back(fmt::format(R"({{"ProgresBarImage": "{}", "SceneNames": ["Bar"]}})", kinds[i]));
        // JUNGLE_TRAP has two icons and FLUTE_RELIC one. The bar takes the first match for a
        // passed slot and the last for a coming one, so jungle rooms show IconA or IconB, while
        // flute rooms show IconA either way.
        content->AddAssets("assets/bar.json", R"({"assets": [
            {"type": "ProgresBarImage", "name": "JungleBright", "_imageType": "JUNGLE_TRAP", "_imageForProgresBar": "IconA"},
            {"type": "ProgresBarImage", "name": "Flute", "_imageType": "FLUTE_RELIC", "_imageForProgresBar": "IconA"},
            {"type": "ProgresBarImage", "name": "JungleDim", "_imageType": "JUNGLE_TRAP", "_imageForProgresBar": "IconB"}]})");
        // The particles live for 0.5 s and the object then destroys itself, so the effects are
        // still there to be counted right after Boot.
        for (const char* effect : {"ProgresBarLevelCompletedEffect", "ProgresBarChapterCompletedEffect"})
            content->AddTemplate(effect, fmt::format(R"({{"name": "{}", "components": [{{"type": "ParticleEffect", "burst": 2, "count": 0,
                "duration": 0.1, "lifetime": 0.5, "endAction": "Destroy"}}]}})", effect));
        std::vector<std::string> slotObjects, icons, filled, unfilled, checks;
        for (int i = 0; i < slots; ++i) {
            // Slots stand 100 apart, which lets Effects tell them by x alone. The icon's scale of
            // 0.8 and its red colour are there to show that the bar keeps both when it sets a
            // sprite.
            slotObjects.push_back(fmt::format(R"({{"name": "Slot{0}", "position": [{1}, 0, 0], "children": [
                {{"name": "Filled", "id": "f{0}", "components": [{{"type": "RectTransform"}}, {{"type": "Image"}}]}},
                {{"name": "UnFilled", "id": "u{0}", "components": [{{"type": "RectTransform"}}, {{"type": "Image"}}]}},
                {{"name": "Icon", "id": "i{0}", "scale": [0.8, 0.8, 0.8], "components": [{{"type": "RectTransform"}}, {{"type": "Image", "color": "#ff0000"}}]}},
                {{"name": "Check", "id": "c{0}", "components": [{{"type": "Animator", "controller": "TestTrigger"}}]}}]}})",
                                              i, 100 * i));
            // The four lists run in parallel: entry i of each one refers to a part of slot i by
            // its id.
            icons.push_back(fmt::format(R"("i{}:Image")", i));
            filled.push_back(fmt::format(R"("f{}:Image")", i));
            unfilled.push_back(fmt::format(R"("u{}:Image")", i));
            checks.push_back(fmt::format(R"("c{}:Animator")", i));
        }
        content->AddScene("Bar", fmt::format(R"({{"objects": [
            {{"name": "Sequencing", "components": [{{"type": "ScenesInGames", "_scenesForSingleGame": [{}],
               "_shuffledChapters": [{{"Chapter": "JUNGLE"}}]}}]}},
            {{"name": "Particles", "components": [{{"type": "ParticleManager", "_effects": ["ProgresBarLevelCompletedEffect", "ProgresBarChapterCompletedEffect"]}}]}},
            {{"name": "3DCanvas", "tag": "3DCanvas"}},
            {{"name": "Canvas", "components": [{{"type": "Canvas"}}, {{"type": "RectTransform"}}], "children": [
              {{"name": "ProgresBar", "components": [{{"type": "RectTransform"}}, {{"type": "ProgresBar",
                "_imagesForProgresBar": [{}], "_filledImages": [{}], "_unFilledImages": [{}],
                "_progresBarImagesFromScriptableObjects": ["JungleBright", "Flute", "JungleDim"], "_animatorsForChecker": [{}]}}],
               "children": [{}]}}]}}]}})",
                                             fmt::join(rooms, ", "), fmt::join(icons, ", "), fmt::join(filled, ", "), fmt::join(unfilled, ", "),
                                             fmt::join(checks, ", "), fmt::join(slotObjects, ", ")));
        Start();
        // The analytics service and its listener have to be in place before the scene loads,
        // because the bar reports a changed progress on its first frame.
        ServiceLocator::Initiailze();
        auto analytics = std::make_shared<AnalyticsService>();
        ServiceLocator::Instance()->Register<IAnalyticsService>(analytics);
        analytics->AddListener(analyticsLog);
        LoadNow("Bar");
        runtime->Frame();
    }
    Image& Icon(int i) { return *runtime->FindByPath(fmt::format("Canvas/ProgresBar/Slot{}/Icon", i))->GetComponent<Image>(); }
    bool Filled(int i) { return runtime->FindByPath(fmt::format("Canvas/ProgresBar/Slot{}/Filled", i))->GetComponent<Image>()->Enabled(); }
    bool UnFilled(int i) { return runtime->FindByPath(fmt::format("Canvas/ProgresBar/Slot{}/UnFilled", i))->GetComponent<Image>()->Enabled(); }
    bool Checked(int i) {
        return runtime->FindByPath(fmt::format("Canvas/ProgresBar/Slot{}/Check", i))->GetComponent<Animator>()->GetBool("Play");
    }
    // "Level@1": the effect's kind and the slot its icon stands on.
    std::vector<std::string> Effects() {
        std::vector<std::string> out;
        // Matches each effect to the slot whose icon has the same x, to within 0.001. An effect
        // that stands on no slot adds nothing to the result.
        for (SceneObject* e : runtime->FindByPath("3DCanvas")->Children())
            for (int i = 0; i < Bar_()->SlotCount(); ++i)
                if (std::abs(e->Position().x - Icon(i).Object().Position().x) < 1e-3f)
                    out.push_back((e->Name() == "ProgresBarLevelCompletedEffect" ? "Level@" : "Chapter@") + std::to_string(i));
        return out;
    }
    ProgresBar* Bar_() { return runtime->FindByPath("Canvas/ProgresBar")->GetComponent<ProgresBar>(); }
    // Alternates the kinds: even rooms are jungle, odd rooms flute.
    static std::vector<std::string> Rooms(int n) {
        std::vector<std::string> kinds;
        for (int i = 0; i < n; ++i) kinds.push_back(i % 2 ? "FLUTE_RELIC" : "JUNGLE_TRAP");
        return kinds;
    }
};

// One stored state and what the bar makes of it. With five slots, `passed` is the room's place in
// its group: room 7 is in the group of rooms 5 to 9 and has 2 passed.
struct GroupCase {
    const char* name;
    int room;
    int storedProgress;
    int passed;
    std::vector<std::string> effects;
};

class BarGroups : public Bar, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(BarGroups, FillThePassedSlotsOfTheGroupAndPlayTheirEffect) {
    const GroupCase c = GetParam();
    PlayerData::SetCurrentRoom(c.room);
    PlayerData::SetProgressChapter(c.storedProgress);
    Boot(5, Rooms(12));
    EXPECT_EQ(Bar_()->StartingIndexForImages(), c.passed);
    // Filled and unfilled images exclude each other, and the check mark goes with the filled one.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Filled(i), i < c.passed) << i;
        EXPECT_EQ(UnFilled(i), i >= c.passed) << i;
        EXPECT_EQ(Checked(i), i < c.passed) << i;
    }
    EXPECT_EQ(Effects(), c.effects);
    EXPECT_EQ(PlayerData::ProgressChapter(), c.room);
    // The report depends on the progress having changed and not on an effect: going from 3 to room
    // 0 plays nothing but is still reported.
    if (c.room == c.storedProgress) {
        EXPECT_THAT(Journal::With("analytics"), IsEmpty());
    } else {
        EXPECT_THAT(Journal::With("analytics"), ElementsAre(fmt::format("analytics progress_in_menu progress_chapter_number={}", c.room)));
    }
}

// Room 5 opens the second group, so no slot is passed and the chapter effect goes to slot 1. Room
// 7 has slots 0 and 1 passed, and the level effect plays on the later one, which is slot 1 again.
INSTANTIATE_TEST_SUITE_P(
    Rooms, BarGroups,
    ::testing::Values(GroupCase{"NewGroupPlaysTheChapterEffectOnTheSecondSlot", 5, 4, 0, {"Chapter@1"}},
                      GroupCase{"InsideAGroupTheLastPassedSlotPlays", 7, 6, 2, {"Level@1"}},
                      GroupCase{"UnchangedProgressPlaysNothing", 7, 7, 2, {}},
                      GroupCase{"TheFirstRoomPlaysNothing", 0, 3, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Bar, PassedSlotsShowTheFirstIconAndComingSlotsTheLastDimmed) {
    PlayerData::SetCurrentRoom(2);
    Boot(5, Rooms(12));
    // Slot 0 is room 0 (jungle, passed); slot 2 is room 2 (jungle, to come).
    EXPECT_EQ(Icon(0).Sprite().name, "IconA");
    EXPECT_FLOAT_EQ(Icon(0).GetColor().a, 1.f);
    EXPECT_EQ(Icon(2).Sprite().name, "IconB");
    // Dimming halves the alpha only; the red of the scene's colour stays.
    EXPECT_FLOAT_EQ(Icon(2).GetColor().a, 0.5f);
    EXPECT_FLOAT_EQ(Icon(2).GetColor().r, 1.f);
    EXPECT_EQ(Icon(0).GetComponent<RectTransform>()->Size(), Vec2(48.f, 40.f));   // the sprite's own size
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Icon(i).Object().LocalScale(), Vec3(0.8f)) << i;
}

// Without slots there is no group size to divide the room by, yet the progress is still stored.
TEST_F(Bar, WithoutSlotsItDrawsNothing) {
    PlayerData::SetCurrentRoom(3);
    Boot(0, Rooms(6));
    EXPECT_EQ(Bar_()->SlotCount(), 0);
    EXPECT_EQ(PlayerData::ProgressChapter(), 3);
}

TEST_F(Bar, SlotsPastTheLastRoomStayEmpty) {
    PlayerData::SetCurrentRoom(5);
    Boot(5, Rooms(7));   // rooms 5 and 6 in the group's slots 0 and 1
    EXPECT_TRUE(Icon(0).Enabled());
    EXPECT_TRUE(Icon(1).Enabled());
    // These slots would be rooms 7 to 9, but the list ends at room 6.
    for (int i = 2; i < 5; ++i) {
        EXPECT_FALSE(Icon(i).Enabled()) << i;
        EXPECT_FALSE(Filled(i)) << i;
    }
}

TEST_F(Bar, ANegativeStoredRoomCountsAsTheFirst) {
    PlayerData::SetCurrentRoom(-3);
    Boot(5, Rooms(6));
    EXPECT_EQ(Bar_()->StartingIndexForImages(), 0);
    EXPECT_EQ(PlayerData::ProgressChapter(), 0);
    // Room 0 is still to come, so its slot shows the last jungle icon and not the first.
    EXPECT_EQ(Icon(0).Sprite().name, "IconB");
    // The room list settles the stored value before the bar's first frame reads it.
    EXPECT_TRUE(log.Contains("Stored room index -3 is outside the room list of 6 rooms; using 0"));
    EXPECT_EQ(PlayerData::CurrentRoom(), 0);
}

TEST_F(Bar, ARelicKindWithoutAnIconKeepsAnEmptyIconWithAWarning) {
    PlayerData::SetCurrentRoom(1);
    Boot(5, {"JUNGLE_TRAP", "GLOBE_RELIC", "JUNGLE_TRAP"});
    EXPECT_FALSE(Icon(1).Sprite());
    EXPECT_TRUE(log.Contains("no icon for relic kind GLOBE_RELIC"));
    // The slot after the missing icon is still drawn, so one unknown kind does not stop the rest.
    EXPECT_EQ(Icon(2).Sprite().name, "IconB");
}

TEST_F(Bar, TheShuffledReplayMapsTheSlotsThroughItsOrderAndPlaysNoEffect) {
    PlayerData::SetShuffledRoomsOn(1);
    PlayerData::SetCurrentShuffledRoom(1);
    // The normal room would give 0 passed slots, as 5 is the start of a group; the 1 expected
    // below can only come from the shuffled room.
    PlayerData::SetCurrentRoom(5);
    // One room index a line, in playing order: slot 0 is room 2, slot 1 is room 1 and slot 2 is
    // room 4. It has to be written before Boot loads the scene.
    Platform::Files().WriteText("chapters.txt", "2\n1\n4\n");
    Boot(5, {"JUNGLE_TRAP", "FLUTE_RELIC", "JUNGLE_TRAP", "JUNGLE_TRAP", "FLUTE_RELIC", "JUNGLE_TRAP"});
    EXPECT_EQ(Bar_()->StartingIndexForImages(), 1);
    EXPECT_EQ(Icon(0).Sprite().name, "IconA");   // room 2: jungle, passed
    EXPECT_EQ(Icon(1).Sprite().name, "IconA");   // room 1: flute, its only icon
    EXPECT_EQ(Icon(2).Sprite().name, "IconA");   // room 4: flute
    EXPECT_FALSE(Icon(3).Enabled());            // past the shuffled order
    EXPECT_THAT(Effects(), IsEmpty());
    // The replay reports its own position under its own parameter name.
    EXPECT_THAT(Journal::With("analytics"), ElementsAre("analytics progress_in_menu shuffle_progress_chapter_number=1"));
}

} // namespace
} // namespace vz::test
