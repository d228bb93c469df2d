// The strip of slots: sectors opening, a preview per tap, a build only on the ad's reward,
// built for good under the button's own name, the strip's order and its pop-in; and the
// screen controller turning a tap on the village into a cancelled preview and a zoom out.
#include "engine/ui/CanvasGroup.h"
#include "game/core/InGameEvents.h"
#include "game/village/ButtonGroupControlNew.h"
#include "game/village/SectorButtonNew.h"
#include "village/VillageFixture.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

using ::testing::ElementsAre;

// Tests the strip from a tap to a finished building. Strip opens a scene with the given slots,
// Press previews one, PressBuild asks for its ad, and the fixture's Reward delivers what the build
// waits for. A built slot is remembered twice, as a mark in the preferences under the button's
// name and as a building in the house, and reopening the village reads both. Stored values
// therefore have to be written before Strip, and a tap on the open village is tested after the
// running zoom has ended.
class Slots : public VillageFixture {
public:
    void OnZoomOut() { Journal::Add("zoom out"); }

protected:
    void SetUp() override {
        VillageFixture::SetUp();
        // The zoom is observed through its event, so a journal entry is how these tests see it.
        InGameEvents::ZoomOutCamera.Add<&Slots::OnZoomOut>(this);
    }
    void TearDown() override {
        InGameEvents::ZoomOutCamera.Remove<&Slots::OnZoomOut>(this);
        VillageFixture::TearDown();
    }
    // The slots on a strip (ButtonGroupControlNew on "Canvas/Strip") with a close button.
    void Strip(const std::vector<SlotSpec>& slots) {
        std::vector<std::string> children, refs;
        // Taken by value because the parent is overwritten, while the caller's list stays as it
        // is.
        for (SlotSpec s : slots) {
            s.parent = "canvas/Strip";
            children.push_back(SlotJson(s));
            // The references follow the order of the children. The strip sorts built slots by this
            // list, so the order the test passes in matters.
            refs.push_back(fmt::format(R"("canvas/Strip/{}:SectorButtonNew")", s.name));
        }
        // The close button stands beside the strip and not inside it, so the strip's CanvasGroup
        // does not fade it. The controller gets it as a separate reference and switches it on by
        // itself.
        Open(SceneJson("", fmt::format(R"({{"name": "Strip", "components": [{{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
            {{"type": "CanvasGroup"}}, {{"type": "ButtonGroupControlNew", "_allButtons": [{}], "_canvasGroup": "canvas/Strip:CanvasGroup",
              "_noThanksButtonGO": "canvas/Close"}}], "children": [{}]}},
          {{"name": "Close", "components": [{{"type": "RectTransform", "anchoredPosition": [400, 850]}}, {{"type": "Image"}}, {{"type": "Button"}}]}})",
                                       fmt::join(refs, ", "), fmt::join(children, ",\n"))));
    }
    SectorButtonNew& Slot(const std::string& name) { return Get<SectorButtonNew>("Canvas/Strip/" + name); }
    // Reads whether the button can be pressed. That is false in a closed sector, but also while
    // the slot is previewed and after it is built, so false alone does not mean closed.
    bool IsOpen(const std::string& slot) { return Get<Button>("Canvas/Strip/" + slot).Interactable(); }
    bool Previewed(const std::string& slot) { return Find("Canvas/Strip/" + slot + "/Build").ActiveSelf(); }
    void Press(const std::string& slot) { Click("Canvas/Strip/" + slot); }
    void PressBuild(const std::string& slot) { Click("Canvas/Strip/" + slot + "/Build"); }
};

TEST_F(Slots, SectorZeroIsAlwaysOpenAndSectorNOpensOnceTheMilestoneCounterPassesIt) {
    // A sector above 0 needs a counter greater than its number. Counter 1 therefore opens nothing
    // new, 2 opens sector 1 and 3 opens sector 2.
    const struct {
        int counter;
        bool sector1, sector2;
    } cases[] = {{0, false, false}, {1, false, false}, {2, true, false}, {3, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.counter);
        TearDown();
        SetUp();
        // Written after SetUp and before Strip, since the slots decide whether they are open when
        // the scene opens.
        PlayerData::SetSectorToOpenInBuildingScreen(c.counter);
        Strip({{"A", 3, 0}, {"B", 7, 1}, {"C", 9, 2}});
        EXPECT_TRUE(IsOpen("A"));
        EXPECT_EQ(IsOpen("B"), c.sector1);
        EXPECT_EQ(IsOpen("C"), c.sector2);
        for (const char* s : {"A", "B", "C"}) {
            const bool open = IsOpen(s);
            // Picture and Unknown are exact opposites: a closed slot must not give away which
            // building it holds.
            EXPECT_EQ(Find(std::string("Canvas/Strip/") + s + "/Picture").ActiveSelf(), open) << s;
            EXPECT_EQ(Find(std::string("Canvas/Strip/") + s + "/Unknown").ActiveSelf(), !open) << s;
            EXPECT_EQ(Get<Image>(std::string("Canvas/Strip/") + s).Sprite().name, open ? "Open" : "Closed") << s;
            EXPECT_FALSE(Previewed(s));
        }
    }
}

TEST_F(Slots, ASlotBuildsOnlyWhenTheAdsRewardComesAndStaysBuiltAfterARestart) {
    ads->ready = {std::string(AdKeys::BUILD_BUILDING_REWARDED)};
    Strip({{"Slot_A", 3, 0}, {"Slot_B", 9, 0}});
    Press("Slot_A");
    EXPECT_TRUE(Previewed("Slot_A"));
    // A previewed slot cannot be pressed again until its preview is taken back.
    EXPECT_FALSE(IsOpen("Slot_A"));
    ASSERT_NE(AllBuildingsNew::Instance->ShownBuilding(), nullptr);
    PressBuild("Slot_A");
    EXPECT_THAT(Journal::With("ad "), ElementsAre("ad shown build_building"));
    // The id is noted when the build button is pressed. The reward is later matched against it, so
    // it has to be in place before the ad ends.
    EXPECT_EQ(GameConfiguration::BuildIndex(), 3);
    EXPECT_TRUE(Built().empty()) << "nothing before the reward";
    EXPECT_FALSE(Platform::Prefs().HasKey("Slot_A"));

    Reward();
    ASSERT_EQ(Built().size(), 1u);
    // The spot belongs to the building's id: id 3 goes to S3, wherever its button stands in the
    // strip.
    EXPECT_EQ(Built()[0]->Position(), Find("Spots/S3").Position());
    EXPECT_TRUE(Slot("Slot_A").Built());
    EXPECT_FALSE(Slot("Slot_B").Built()) << "another id does not build";
    EXPECT_EQ(Platform::Prefs().GetInt("Slot_A"), 1);
    EXPECT_TRUE(Find("Canvas/Strip/Slot_A/Tick").ActiveSelf());
    EXPECT_FALSE(Previewed("Slot_A"));
    // Building dims the slot's picture to half alpha. The Build child is a button of its own and
    // is passed over.
    EXPECT_EQ(Get<Image>("Canvas/Strip/Slot_A/Picture").GetColor().a, 0.5f);
    EXPECT_EQ(Get<Image>("Canvas/Strip/Slot_A/Build").GetColor().a, 1.f) << "a child with its own button keeps its look";
    EXPECT_TRUE(BuildingScreenButtonControl::Instance->BuildingBuilded());

    OpenAgain();
    EXPECT_TRUE(Slot("Slot_A").Built());
    EXPECT_FALSE(IsOpen("Slot_A"));
    EXPECT_TRUE(Find("Canvas/Strip/Slot_A/Tick").ActiveSelf());
    EXPECT_TRUE(IsOpen("Slot_B"));
    // Still one building: the reopened village puts up what the house holds, and the slot's mark
    // does not build it a second time.
    ASSERT_EQ(Built().size(), 1u);
}

TEST_F(Slots, WithoutAnAdTheVillageSaysSoAsksForOneAndTheSlotStaysPreviewed) {
    // No ad was made ready, so the build button can only ask for one.
    Strip({{"A", 3, 0}});
    Press("A");
    PressBuild("A");
    EXPECT_THAT(Journal::With("ad "), ElementsAre("ad requested build_building"));
    EXPECT_TRUE(log.Contains("Ad not available"));
    EXPECT_TRUE(Previewed("A"));
    EXPECT_TRUE(Built().empty());
    // An ad closed without its reward leaves it so as well: the next try can build it.
    ads->ready = {std::string(AdKeys::BUILD_BUILDING_REWARDED)};
    // The slot is not pressed again first. Its preview and build button stayed, so the retry
    // starts from there.
    PressBuild("A");
    Reward();
    EXPECT_EQ(Built().size(), 1u);
}

TEST_F(Slots, TwoSlotsOfOneIdBothBuildOnOneReward) {
    // A reward names a building and not a button, so each slot with id 3 answers to it, including
    // A2, which was never pressed.
    Strip({{"A", 3, 0}, {"A2", 3, 0, 220}});
    Press("A");
    PressBuild("A");
    Reward();
    EXPECT_TRUE(Slot("A").Built());
    EXPECT_TRUE(Slot("A2").Built());
    EXPECT_EQ(Built().size(), 2u);
}

TEST_F(Slots, AnotherSlotOrATapOnTheOpenVillageTakesThePreviewBackAndZoomsOut) {
    Strip({{"A", 3, 0}, {"B", 9, 0, 220}});
    Press("A");
    // Only one preview stands at a time: pressing B first returns A to its open state, then shows
    // B at its own spot.
    Press("B");
    EXPECT_FALSE(Previewed("A"));
    EXPECT_TRUE(IsOpen("A"));
    EXPECT_TRUE(Previewed("B"));
    EXPECT_EQ(AllBuildingsNew::Instance->ShownBuilding()->Position(), Find("Spots/S9").Position());
    EXPECT_EQ(BuildingScreenButtonControl::Instance->LastClickedSectorButton(), &Slot("B"));
    // The zoom onto the preview ends; then a tap on the village, away from the interface.
    ASSERT_TRUE(RunUntil([] { return !BuildingScreenButtonControl::Instance->ZoomInOn(); }, 5.0));
    // Emptied so that the journal holds nothing but what the tap causes.
    Journal::Clear();
    Tap({540.f, 1100.f});
    EXPECT_THAT(Journal::Entries(), ElementsAre("zoom out"));
    EXPECT_EQ(AllBuildingsNew::Instance->ShownBuilding(), nullptr);
    EXPECT_FALSE(Previewed("B"));
    EXPECT_TRUE(IsOpen("B"));
}

TEST_F(Slots, TheFirstTapAfterABuildZoomsOut) {
    ads->ready = {std::string(AdKeys::BUILD_BUILDING_REWARDED)};
    Strip({{"A", 3, 0}});
    Press("A");
    PressBuild("A");
    Reward();
    // The build leaves the camera zoomed in with no preview to cancel, so the tap has to zoom out
    // on the strength of the build alone.
    ASSERT_TRUE(RunUntil([] { return !BuildingScreenButtonControl::Instance->ZoomInOn(); }, 5.0));
    Journal::Clear();
    Tap({540.f, 1100.f});
    EXPECT_THAT(Journal::Entries(), ElementsAre("zoom out"));
    ASSERT_TRUE(RunUntil([] { return !BuildingScreenButtonControl::Instance->ZoomOutOn(); }, 5.0));
    // This flag is what made the tap count. Once the zoom out has ended it is down again, and the
    // second tap must leave the journal empty.
    EXPECT_FALSE(BuildingScreenButtonControl::Instance->BuildingBuilded());
    Journal::Clear();
    Tap({540.f, 1100.f});
    EXPECT_THAT(Journal::Entries(), ElementsAre()) << "the village is open again: a tap does nothing";
}

TEST_F(Slots, BuiltSlotsStandAtTheEndOfTheStripInListOrder) {
    // The marks are written before the scene opens, as if A and C had been built on an earlier
    // visit.
    Platform::Prefs().SetInt("A", 1);
    Platform::Prefs().SetInt("C", 1);
    Strip({{"A", 3, 0}, {"B", 7, 0}, {"C", 9, 0}, {"D", 11, 0}});
    std::vector<std::string> order;
    for (SceneObject* s : Find("Canvas/Strip").Children()) order.push_back(s->Name());
    // Both halves keep their list order: B and D stay in front, and A and C follow as the built
    // ones.
    EXPECT_THAT(order, ElementsAre("B", "D", "A", "C"));
    EXPECT_TRUE(Slot("A").Built());
    EXPECT_FALSE(Slot("B").Built());
}

TEST_F(Slots, TheStripWaitsForAPendingChoiceAndPopsInAfterItTheCloseButtonLast) {
    GameConfiguration::SetGoToVilage(true);
    Strip({{"A", 3, 0}, {"B", 9, 0}});
    EXPECT_EQ(Get<CanvasGroup>("Canvas/Strip").Alpha(), 0.f);
    EXPECT_FALSE(Get<CanvasGroup>("Canvas/Strip").BlocksRaycasts());
    EXPECT_FALSE(Find("Canvas/Close").ActiveSelf());
    // This scene has no choice group, so the test plays its part: it moves the counter as a build
    // would and then raises the event that the group has hidden.
    PlayerData::SetSectorToOpenInBuildingScreen(1);
    BuildingGameEvents::OnHideSecundaryButtonGroup();
    EXPECT_EQ(Get<CanvasGroup>("Canvas/Strip").Alpha(), 1.f);
    EXPECT_TRUE(Get<CanvasGroup>("Canvas/Strip").Interactable());
    Seconds(1.0);
    EXPECT_FALSE(Find("Canvas/Close").ActiveSelf());
    // With two slots the close button is due at 1 + 2 × 0.05 = 1.1 s, so it is still hidden at 1.0
    // s and shown at 1.2 s.
    Seconds(0.2);
    EXPECT_TRUE(Find("Canvas/Close").ActiveSelf()) << "1 s, then a slot every 0.05 s";

    // Any other visit shows it at once.
    TearDown();
    SetUp();
    // The visit flag was not raised this time, so there is no choice to wait for.
    Strip({{"A", 3, 0}});
    EXPECT_EQ(Get<CanvasGroup>("Canvas/Strip").Alpha(), 1.f);
}

// A button stores its built mark under its own name; a name the game keeps a value under
// would write over that value.
TEST_F(Slots, AButtonNamedLikeAGameKeyOrWithoutANameIsRefusedItsKeyAndTheGamesValueStays) {
    // A built mark is stored as 1. The values 250 and 0 both differ from it, so overwriting either
    // would show.
    Platform::Prefs().SetInt("CoinsCollected", 250);
    Platform::Prefs().SetInt("Music", 0);
    // PetNotification_2 has no stored value yet. It has to be refused for its name, not because
    // something is already kept under it.
    Strip({{"CoinsCollected", 3, 0}, {"Music", 9, 0, 220}, {"PetNotification_2", 11, 0, 440}});
    for (const char* name : {"CoinsCollected", "Music", "PetNotification_2"}) {
        Press(name);
        // Marks the slot built directly, without going through an ad.
        Slot(name).DisableButton();
        EXPECT_TRUE(Slot(name).Built()) << "it works for this visit";
    }
    EXPECT_EQ(Platform::Prefs().GetInt("CoinsCollected"), 250);
    EXPECT_EQ(Platform::Prefs().GetInt("Music"), 0);
    EXPECT_FALSE(Platform::Prefs().HasKey("PetNotification_2"));
    EXPECT_TRUE(log.Contains("is named like the game's stored value \"CoinsCollected\""));
    EXPECT_TRUE(log.Contains("is named like the game's stored value \"Music\""));
    // The store's own values never mark such a slot built.
    OpenAgain();
    // The 250 coins are still stored under this name. Read as a mark they would make the slot look
    // built, so a refused name must not be read either.
    EXPECT_FALSE(Slot("CoinsCollected").Built());

    TearDown();
    SetUp();
    Strip({{"Nameless", 3, 0}, {"Twin", 9, 0, 220}, {"Twin", 11, 0, 440}});
    EXPECT_TRUE(log.Contains("2 village buttons are named \"Twin\""));
    // The name is taken away after the scene has opened, so the check has to happen when the mark
    // is about to be stored.
    Find("Canvas/Strip/Nameless").SetName("");
    // Fetched as the first child because a path needs a name. No slot is built yet, so the strip
    // is still in list order.
    Find("Canvas/Strip").Children()[0]->GetComponent<SectorButtonNew>()->DisableButton();
    EXPECT_TRUE(log.Contains("has no name, so it cannot keep that it was used"));
}

} // namespace
} // namespace vz::test
