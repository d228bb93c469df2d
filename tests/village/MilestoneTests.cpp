// The milestone visits: the offer for the next spawn point of the sequence, one build per
// offer, the counters and the finished flag, and the bounds a damaged store meets.
#include "engine/ui/CanvasGroup.h"
#include "game/core/InGameEvents.h"
#include "game/village/ButtonForBuildingThatMustBeBuild.h"
#include "game/village/SecondaryButtonGroup.h"
#include "game/village/SectorButtonNew.h"
#include "village/VillageFixture.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

using ::testing::ElementsAre;

// Plays the milestone choice by clicking through a scene written as JSON. Visit opens the village
// with a choice group and a one-slot strip, Build clicks a choice and then its build button, and
// the small readers look at what is offered and what was stored. The stored counter picks the
// spawn point and the stored order picks where in the offer list a visit begins, so a test can
// start midway by writing both before Visit. A build clears the visit flag, which is why tests
// raise it again before reopening the village.
class Milestones : public VillageFixture {
public:
    void OnZoomIn(Vec3 at) { Journal::Add(fmt::format("zoom in {} {}", at.x, at.z)); }

protected:
    void SetUp() override {
        VillageFixture::SetUp();
        // The listener is bound to this object while the event lives outside it, so TearDown has
        // to take it off again. That also matters to the tests that call TearDown and SetUp in
        // their own body.
        InGameEvents::ZoomInCamera.Add<&Milestones::OnZoomIn>(this);
        // Raised before a scene opens, so Visit meets a milestone visit unless the test lowers the
        // flag first.
        GameConfiguration::SetGoToVilage(true);
    }
    void TearDown() override {
        InGameEvents::ZoomInCamera.Remove<&Milestones::OnZoomIn>(this);
        VillageFixture::TearDown();
    }
    // The choice group with `buttons` choices over `offers` (catalogue names) and spawn
    // points M0 … M<spawns-1>; a strip with a slot of sector 1; choices with an ad when `forAd`.
    void Visit(const std::vector<std::string>& offers, int spawns, int buttons = 3, bool forAd = false, const std::string& choiceFields = "") {
        std::vector<std::string> quoted, points, choices, refs;
        for (const auto& o : offers) quoted.push_back("\"" + o + "\"");
        // Point i stands at (10 + i, 0, 20 + i), so M1 is at x 11, z 21. The coordinates in the
        // journal and in the saved house therefore tell which point was used.
        for (int i = 0; i < spawns; ++i) points.push_back(fmt::format(R"({{"name": "M{0}", "position": [{1}, 0, {2}]}})", i, 10 + i, 20 + i));
        for (int i = 0; i < buttons; ++i) {
            const std::string path = fmt::format("canvas/Choices/Choice{}", i);
            // Choices are 200 wide with centres at -300, 0 and 300, so they do not overlap.
            // choiceFields is pasted straight after the last field of the component and must bring
            // its own leading comma. The doubled braces are fmt's way of writing a literal brace.
            choices.push_back(fmt::format(R"({{"name": "Choice{0}", "components": [{{"type": "RectTransform", "sizeDelta": [200, 200], "anchoredPosition": [{1}, 0]}},
                {{"type": "Image"}}, {{"type": "Button", "onClick": [{{"object": "{2}", "component": "ButtonForBuildingThatMustBeBuild", "method": "ShowBuilding_OnClick"}}]}},
                {{"type": "ButtonForBuildingThatMustBeBuild", "Buildbutton": "{2}/Build", "_image": "{2}:Image", "_buildForAd": {3},
                  "_selectedButtonBackgroundImageGO": "{2}/Frame", "_thisButton": "{2}:Button"{4}}}],
              "children": [{{"name": "Frame", "components": [{{"type": "RectTransform"}}]}},
                {{"name": "Build", "components": [{{"type": "RectTransform", "sizeDelta": [100, 50], "anchoredPosition": [0, -80]}}, {{"type": "Image"}},
                  {{"type": "Button", "onClick": [{{"object": "{2}", "component": "ButtonForBuildingThatMustBeBuild", "method": "BuildBuilding_OnClick"}}]}}]}}]}})",
                                          i, -300 + 300 * i, path, forAd ? "true" : "false", choiceFields));
            refs.push_back(fmt::format(R"("{}:ButtonForBuildingThatMustBeBuild")", path));
        }
        // The slot has building id 11 in sector 1. Sector 1 starts closed, which lets a test watch
        // it open, and the id lets a test send a reward that belongs to a slot.
        SlotSpec slot{"Slot", 11, 1, 0, "canvas/Strip"};
        Open(SceneJson(fmt::format(R"({{"name": "Milestones", "children": [{}]}},)", fmt::join(points, ", ")),
                       fmt::format(R"({{"name": "Choices", "components": [{{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
            {{"type": "CanvasGroup", "alpha": 0, "blocksRaycasts": false, "interactable": false}}, {{"type": "CustomScreen"}},
            {{"type": "SecondaryButtonGroup", "_secondButtonGroupCustomScreen": "canvas/Choices:CustomScreen", "_buttons": [{}],
              "_buildingsToBuild": [{}], "_spawnPositions": [{}]}}], "children": [{}]}},
          {{"name": "Strip", "components": [{{"type": "RectTransform"}}, {{"type": "CanvasGroup"}},
            {{"type": "ButtonGroupControlNew", "_allButtons": ["canvas/Strip/Slot:SectorButtonNew"], "_canvasGroup": "canvas/Strip:CanvasGroup"}}],
           "children": [{}]}})",
                                   fmt::join(refs, ", "), fmt::join(quoted, ", "), SpawnRefs(spawns), fmt::join(choices, ",\n"), SlotJson(slot))));
    }
    static std::string SpawnRefs(int spawns) {
        std::vector<std::string> refs;
        // These names have to match the M<i> objects Visit writes, and their order is the order of
        // the milestones.
        for (int i = 0; i < spawns; ++i) refs.push_back(fmt::format(R"("/Milestones/M{}")", i));
        return fmt::format("{}", fmt::join(refs, ", "));
    }
    ButtonForBuildingThatMustBeBuild& Choice(int i) { return Get<ButtonForBuildingThatMustBeBuild>(fmt::format("Canvas/Choices/Choice{}", i)); }
    SecondaryButtonGroup& Group() { return Get<SecondaryButtonGroup>("Canvas/Choices"); }
    // Reads the choices from left to right and leaves out hidden or missing ones, so a short offer
    // gives a short list.
    std::vector<int> Offered() {
        std::vector<int> ids;
        for (int i = 0; i < 3; ++i)
            if (SceneObject* o = runtime->FindByPath(fmt::format("Canvas/Choices/Choice{}", i)); o && o->ActiveSelf()) ids.push_back(Choice(i).IndexForbuilding);
        return ids;
    }
    // The first click shows the preview and brings up the build button, the second one builds, or
    // shows the ad when the choice needs one. Let the group finish appearing before calling this.
    void Build(int i) {
        Click(fmt::format("Canvas/Choices/Choice{}", i));
        Click(fmt::format("Canvas/Choices/Choice{}/Build", i));
    }
    int Counter() { return PlayerData::SectorToOpenInBuildingScreen(); }
    // Position in the offer list where the next visit starts. It moves by a whole offer, 0 to 3 to
    // 6, and not by one per building.
    int Order() { return Platform::Prefs().GetInt("buildingOrder"); }
    int Finished() { return PlayerData::BuildingOfBuildingsThatMustBeBuildedFinished(); }
    // Compares with full alpha, so a strip that is still fading counts as not shown.
    bool StripShown() { return Get<CanvasGroup>("Canvas/Strip").Alpha() == 1.f; }
};

TEST_F(Milestones, TheFirstVisitOffersTheFirstChoicesForTheFirstSpawnPointAndItsBuildCountsTheMilestone) {
    // Six names for two points: order 0 offers items 0 to 2, order 3 offers items 3 to 5.
    Visit({"B3", "B7", "B9", "B11", "B3", "B7"}, 2);
    EXPECT_THAT(Offered(), ElementsAre(3, 7, 9));
    EXPECT_THAT(Journal::Entries(), ElementsAre("zoom in 10 20"));
    EXPECT_FALSE(StripShown()) << "the choice comes first";
    EXPECT_FALSE(Group().Shown());
    // The offer is made as the scene opens, but the group needs a moment to appear, and until then
    // Shown stays false.
    Seconds(0.5);
    EXPECT_TRUE(Group().Shown());
    EXPECT_EQ(Get<CanvasGroup>("Canvas/Choices").Alpha(), 1.f);
    EXPECT_EQ(Counter(), 0) << "nothing counts before a build";

    Click("Canvas/Choices/Choice1");
    EXPECT_EQ(AllBuildingsNew::Instance->ShownBuilding()->Position(), Vec3(10.f, 0.f, 20.f));
    EXPECT_TRUE(Find("Canvas/Choices/Choice1/Build").ActiveSelf());
    Click("Canvas/Choices/Choice2");
    EXPECT_FALSE(Find("Canvas/Choices/Choice1/Build").ActiveSelf()) << "another choice resets it";
    Click("Canvas/Choices/Choice1");
    Click("Canvas/Choices/Choice1/Build");
    EXPECT_EQ(Counter(), 1);
    // One building was built, yet all three offered choices are used up, so the order goes from 0
    // to 3.
    EXPECT_EQ(Order(), 3);
    EXPECT_EQ(Finished(), 0);
    EXPECT_FALSE(GameConfiguration::GoToVilage());
    EXPECT_TRUE(BuildingScreenButtonControl::Instance->BuildingBuilded());
    EXPECT_EQ(House(), R"({"BuildingIndexes":[7],"Positions":[{"x":10.0,"y":0.0,"z":20.0}],"Rotations":[{"x":0.0,"y":0.0,"z":0.0}]})");
    EXPECT_TRUE(StripShown());
    EXPECT_FALSE(Get<CanvasGroup>("Canvas/Choices").BlocksRaycasts());
    // A sector above 0 opens when the counter is greater than its number: 1 is not greater than 1.
    EXPECT_FALSE(Get<SectorButtonNew>("Canvas/Strip/Slot").SectorEnabled()) << "sector 1 opens at the second milestone";

    // The next visit: the next spawn point with the next choices; it is the last one.
    GameConfiguration::SetGoToVilage(true);
    Journal::Clear();
    OpenAgain();
    EXPECT_THAT(Offered(), ElementsAre(11, 3, 7));
    EXPECT_THAT(Journal::Entries(), ElementsAre("zoom in 11 21"));
    // The flag is set when the last offer is made, not when it is built. The build that follows
    // still has to count, so the flag alone must not stop an offer that is already open.
    EXPECT_EQ(Finished(), 1) << "the last spawn point's offer is the last one made";
    Seconds(0.5);
    Build(0);
    EXPECT_EQ(Counter(), 2);
    EXPECT_EQ(Order(), 6);
    EXPECT_TRUE(Get<SectorButtonNew>("Canvas/Strip/Slot").SectorEnabled());

    // Milestone visits are over: no offer, the strip at once.
    GameConfiguration::SetGoToVilage(true);
    Journal::Clear();
    OpenAgain();
    EXPECT_THAT(Journal::Entries(), ElementsAre());
    EXPECT_TRUE(StripShown());
    // Waits twice as long as the group needed to appear on the first visit, so a late showing
    // would be noticed.
    Seconds(1.0);
    EXPECT_FALSE(Group().Shown());
}

TEST_F(Milestones, AVisitWithoutABuildLeavesTheCountersAndOffersTheSameChoiceNextTime) {
    Visit({"B3", "B7", "B9", "B11", "B3", "B7"}, 3);
    EXPECT_THAT(Offered(), ElementsAre(3, 7, 9));
    // With the flag up the reopening is a milestone visit again, and only the unmoved counter and
    // order can make it repeat 3, 7, 9.
    GameConfiguration::SetGoToVilage(true);
    OpenAgain();
    EXPECT_THAT(Offered(), ElementsAre(3, 7, 9));
    EXPECT_EQ(Counter(), 0);
    EXPECT_EQ(Order(), 0);
}

TEST_F(Milestones, AChoiceWithAnAdBuildsOnlyOnTheRewardForItsOwnId) {
    ads->ready = {std::string(AdKeys::BUILD_BUILDING_REWARDED)};
    Visit({"B3", "B7", "B9"}, 2, 3, true);
    Seconds(0.5);
    // Choice 2 holds building 9. With an ad ready, its build button shows the ad and leaves the
    // counter alone.
    Build(2);
    EXPECT_THAT(Journal::With("ad "), ElementsAre("ad shown build_building"));
    EXPECT_EQ(Counter(), 0);
    // A slot's reward (another id) builds that slot and no choice.
    GameConfiguration::SetBuildIndex(11);
    Reward();
    EXPECT_EQ(Counter(), 0);
    // The offer must have survived the other reward: with the id back at 9 the same choice builds,
    // without another click.
    GameConfiguration::SetBuildIndex(9);
    Reward();
    EXPECT_EQ(Counter(), 1);
    std::string problem;
    // The house lists buildings in the order they were built, so the slot's 11 stands before the
    // choice's 9.
    EXPECT_THAT(BuildingScreenData::FromJson(House(), problem)->BuildingIndexes, ElementsAre(11, 9));
}

// One offer, one build: a second choice built while the group hides, or a second reward,
// would build twice and push the counter ahead of the buildings.
TEST_F(Milestones, OnceAChoiceIsBuiltTheGroupTakesNoMoreBuilds) {
    Visit({"B3", "B7", "B9", "B11", "B3", "B7"}, 3);
    Seconds(0.5);
    Build(0);
    Frames(2);   // the group's hide is under way
    Click("Canvas/Choices/Choice1");
    Click("Canvas/Choices/Choice1/Build");
    // Called directly, past the clicks, so a group that merely stops taking input would not be
    // enough: the method itself has to refuse.
    Choice(2).BuildBuilding_OnClick();
    EXPECT_EQ(Counter(), 1);
    EXPECT_EQ(Order(), 3);
    std::string problem;
    EXPECT_EQ(BuildingScreenData::FromJson(House(), problem)->Count(), 1u);

    ads->ready = {std::string(AdKeys::BUILD_BUILDING_REWARDED)};
    TearDown();
    SetUp();
    // One reward for id 7 matches choices 0 and 1 alike, and only one of them may build. The
    // second reward must then find nothing left to build.
    Visit({"B7", "B7", "B9"}, 3, 3, true);   // two choices of one id
    Seconds(0.5);
    Build(0);
    Reward();
    Reward();
    EXPECT_EQ(Counter(), 1);
    EXPECT_EQ(BuildingScreenData::FromJson(House(), problem)->Count(), 1u);
}

TEST_F(Milestones, AButtonWithoutAnOfferIsHidden) {
    // Order 3 in a list of four leaves only item 3, B11. Choices 1 and 2 would need items 4 and 5,
    // which do not exist, so they are hidden.
    Platform::Prefs().SetInt("buildingOrder", 3);
    PlayerData::SetSectorToOpenInBuildingScreen(1);
    Visit({"B3", "B7", "B9", "B11"}, 3);
    EXPECT_THAT(Offered(), ElementsAre(11));
    EXPECT_FALSE(Find("Canvas/Choices/Choice1").ActiveSelf());
    Seconds(0.5);
    Build(0);
    // A short offer is still a full milestone: the counter goes from 1 to 2.
    EXPECT_EQ(Counter(), 2);
}

// A counter ahead of the lists (a damaged store): no offer is read past their end.
TEST_F(Milestones, ACounterPastTheSpawnPointsOrTheOffersEndsTheVisitsWithoutAnOffer) {
    // A counter of 5 lies behind two spawn points and -1 lies before them, and both give the same
    // message. In the last case counter 1 is valid, but order 9 lies behind the six offers.
    const struct {
        int counter, order;
        const char* said;
    } cases[] = {{5, 0, "past its 2 spawn points"}, {-1, 0, "past its 2 spawn points"}, {1, 9, "has no offer for milestone 1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        TearDown();
        SetUp();
        // Both values have to be stored before Visit, because the offer is worked out as the scene
        // opens.
        PlayerData::SetSectorToOpenInBuildingScreen(c.counter);
        Platform::Prefs().SetInt("buildingOrder", c.order);
        Visit({"B3", "B7", "B9", "B11", "B3", "B7"}, 2);
        EXPECT_TRUE(log.Contains(c.said));
        EXPECT_EQ(Finished(), 1);
        EXPECT_FALSE(GameConfiguration::GoToVilage());
        EXPECT_TRUE(StripShown()) << "the village opens as on any visit";
        Seconds(1.0);
        EXPECT_FALSE(Group().Shown());
        // The damaged counter is left as it was found. The finished flag is what ends the visits.
        EXPECT_EQ(Counter(), c.counter);
    }
}

// On a visit that is not a milestone the choices hold no offer, whatever their data says: a
// slot's reward of the same id builds the slot alone.
TEST_F(Milestones, OutsideAMilestoneVisitAChoiceBuildsNothing) {
    GameConfiguration::SetGoToVilage(false);
    // The extra field gives the choices id 11, the same as the slot, as if the scene data had
    // filled it in. The id alone must not make an offer.
    Visit({"B3", "B7", "B9"}, 2, 3, false, R"(, "IndexForbuilding": 11)");
    GameConfiguration::SetBuildIndex(11);
    Reward();
    EXPECT_EQ(Counter(), 0);
    EXPECT_FALSE(Choice(0).HasOffer());
}

} // namespace
} // namespace vz::test
