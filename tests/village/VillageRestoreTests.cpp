// The village as built: restored where it was saved, at full size; previews and builds with
// their effects; grow-in only for this visit's buildings; the colliders the camera switches.
#include "engine/physics/Collider.h"
#include "game/core/InGameEvents.h"
#include "village/VillageFixture.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

using ::testing::ElementsAre;

// Checks what stands in the village after a load, a preview or a build. Most tests raise the
// game's events directly instead of tapping, so the effects can be counted before any frame lets
// them run out.
class VillageRestore : public VillageFixture {
public:
    // Whole floats print without decimals here, so a zoom to (4, 0, 6) reads "zoom in 4 0 6".
    void OnZoomIn(Vec3 at) { Journal::Add(fmt::format("zoom in {} {} {}", at.x, at.y, at.z)); }

protected:
    void SetUp() override {
        VillageFixture::SetUp();
        InGameEvents::ZoomInCamera.Add<&VillageRestore::OnZoomIn>(this);
    }
    // Unbinds before the base teardown, so the lasting event never holds a handler on a finished
    // test.
    void TearDown() override {
        InGameEvents::ZoomInCamera.Remove<&VillageRestore::OnZoomIn>(this);
        VillageFixture::TearDown();
    }
    static std::vector<std::string> Names(const std::vector<SceneObject*>& objects) {
        std::vector<std::string> names;
        for (const SceneObject* o : objects) names.push_back(o->Name());
        return names;
    }
    // Compares plain components, for positions and angles alike. An angle of 360 therefore doesn't
    // count as near 0.
    static bool Near(Vec3 a, Vec3 b) { return glm::distance(a, b) < 1e-3f; }
};

TEST_F(VillageRestore, SavedBuildingsStandWhereTheyWereBuiltAtFullSizeAtOnceEveryMatchOfAnIndex) {
    Platform::Files().WriteText(kHouse, kTwoBuildings);
    Open(SceneJson());
    // Building 7 has two catalogue entries: both stand where it was saved.
    ASSERT_THAT(Names(Built()), ElementsAre("House", "Tower", "Shed"));
    EXPECT_TRUE(Near(Built()[0]->Position(), {1.f, 0.f, 2.f}));
    EXPECT_TRUE(Near(Built()[0]->EulerAngles(), {0.f, 90.f, 0.f}));
    for (SceneObject* b : {Built()[1], Built()[2]}) {
        EXPECT_TRUE(Near(b->Position(), {-4.f, 0.f, 5.5f}));
        EXPECT_TRUE(Near(b->EulerAngles(), {0.f, 0.f, 0.f}));
    }
    for (SceneObject* b : Built()) {
        EXPECT_EQ(b->LocalScale(), Vec3(1.f)) << b->Name();
        // The component that grows a building in is switched off on a restored one. The frames run
        // below confirm that nothing shrinks or regrows it later.
        EXPECT_FALSE(b->GetComponent<BuildingToBeBuild>()->Enabled());
    }
    Frames(3);
    for (SceneObject* b : Built()) EXPECT_EQ(b->LocalScale(), Vec3(1.f)) << "no grow-in for an earlier visit's building";
}

TEST_F(VillageRestore, ASavedIndexWithoutACatalogueEntrySpawnsNothingAndStaysInTheFile) {
    // The catalogue has 3, 7, 9 and 11 but no 42. The unknown index comes first, so the test also
    // shows that it doesn't stop the entry after it.
    const std::string record = R"({"BuildingIndexes":[42,3],"Positions":[{"x":0.0,"y":0.0,"z":0.0},{"x":1.0,"y":0.0,"z":1.0}],)"
                               R"("Rotations":[{"x":0.0,"y":0.0,"z":0.0},{"x":0.0,"y":0.0,"z":0.0}]})";
    Platform::Files().WriteText(kHouse, record);
    Open(SceneJson());
    EXPECT_THAT(Names(Built()), ElementsAre("House"));
    BuildingGameEvents::OnBuildingBuildedNew(7, {-5.f, 0.f, 2.f}, {0.f, 0.f, 0.f});
    // `rfind` with position 0 is a starts-with test. The build rewrites the file, and 42 must keep
    // its place with 7 added at the end.
    EXPECT_EQ(House().rfind(R"({"BuildingIndexes":[42,3,7],)", 0), 0u) << House();
}

TEST_F(VillageRestore, ASecondPreviewTakesTheFirstAwayWithTheCancelEffectAndABuildWithout) {
    Open(SceneJson());
    BuildingGameEvents::OnShowBuildingNew(3, {4.f, 0.f, 6.f}, {0.f, 90.f, 0.f});
    AllBuildingsNew& village = *AllBuildingsNew::Instance;
    SceneObject* first = village.ShownBuilding();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name(), "House");
    EXPECT_EQ(Named("ShowBuildingEffect").size(), 1u);
    EXPECT_TRUE(Near(Named("ShowBuildingEffect")[0]->Position(), {4.f, 1.f, 6.f})) << "1 unit above the spot";
    EXPECT_THAT(Journal::Entries(), ElementsAre("zoom in 4 0 6"));

    BuildingGameEvents::OnShowBuildingNew(7, {-5.f, 0.f, 2.f}, {0.f, 0.f, 0.f});
    // The object is only marked for destruction at this point, so the pointer can still be read as
    // long as no frame has run.
    EXPECT_TRUE(first->IsDestroyPending());
    EXPECT_EQ(Named("CancelingBuildingEffect").size(), 1u);
    // The cancel effect plays where the first preview stood, 1 above (4, 0, 6), and not at the new
    // spot.
    EXPECT_TRUE(Near(Named("CancelingBuildingEffect")[0]->Position(), {4.f, 1.f, 6.f}));
    EXPECT_EQ(village.ShownBuilding()->Name(), "Tower") << "the first entry of index 7";
    EXPECT_TRUE(Built().empty()) << "a preview is no building";

    SceneObject* second = village.ShownBuilding();
    BuildingGameEvents::OnBuildingBuildedNew(7, {-5.f, 0.f, 2.f}, {0.f, 0.f, 0.f});
    EXPECT_TRUE(second->IsDestroyPending());
    EXPECT_EQ(village.ShownBuilding(), nullptr);
    // The one counted is still the effect from the swap of previews above, as no frame has passed
    // to end it.
    EXPECT_EQ(Named("CancelingBuildingEffect").size(), 1u) << "a build takes the preview away without the cancel effect";
    EXPECT_EQ(Named("BuildBuildingEffect").size(), 1u);
    // A build places just the first entry of index 7, whereas restoring a saved 7 stands both
    // Tower and Shed.
    EXPECT_THAT(Names(Built()), ElementsAre("Tower"));
    EXPECT_EQ(Platform::Files().Exists(kHouse), true);
    EXPECT_FALSE(Platform::Files().Exists("house.txt.bad"));
    EXPECT_FALSE(log.Contains("is not saved"));
}

TEST_F(VillageRestore, APreviewTakenAwayPlaysTheCancelEffectAndIsNeverRecorded) {
    Open(SceneJson());
    BuildingGameEvents::OnShowBuildingNew(3, {4.f, 0.f, 6.f}, {0.f, 0.f, 0.f});
    InGameEvents::OnDestroyShownBuilding();
    EXPECT_EQ(AllBuildingsNew::Instance->ShownBuilding(), nullptr);
    EXPECT_EQ(Named("CancelingBuildingEffect").size(), 1u);
    InGameEvents::OnDestroyShownBuilding();
    EXPECT_EQ(Named("CancelingBuildingEffect").size(), 1u) << "nothing to take away the second time";
    // Showing and taking away must not write the record. Only a build creates the file.
    EXPECT_FALSE(Platform::Files().Exists(kHouse));
}

TEST_F(VillageRestore, ABuildingOfThisVisitGrowsInFromNothingAndAfterAReopeningStandsAtFullSize) {
    Open(SceneJson());
    BuildingGameEvents::OnBuildingBuildedNew(3, {4.f, 0.f, 6.f}, {0.f, 90.f, 0.f});
    ASSERT_EQ(Built().size(), 1u);
    SceneObject& built = *Built()[0];
    EXPECT_EQ(built.LocalScale(), Vec3(0.f)) << "drawn at nothing from the frame it is spawned in";
    Frames(1);
    std::vector<float> scales;
    // Stops at full size, or after 40 frames so that a building that never grows can't hang the
    // test.
    for (int i = 0; i < 40 && built.LocalScale().x < 1.f; ++i) {
        Frames(1);
        scales.push_back(built.LocalScale().x);
    }
    ASSERT_GE(scales.size(), 10u) << "a speed of 2 takes half a second";
    EXPECT_TRUE(std::is_sorted(scales.begin(), scales.end()));
    // The last step must land exactly on 1, so growth has to be capped and not overshoot.
    EXPECT_EQ(scales.back(), 1.f);
    EXPECT_EQ(built.LocalScale(), Vec3(1.f));
    // Loading again replaces the scene, so `built` is no longer valid from here and the building
    // is fetched anew through Built().
    OpenAgain();
    ASSERT_EQ(Built().size(), 1u);
    EXPECT_EQ(Built()[0]->LocalScale(), Vec3(1.f));
    EXPECT_TRUE(Near(Built()[0]->Position(), {4.f, 0.f, 6.f}));
    EXPECT_TRUE(Near(Built()[0]->EulerAngles(), {0.f, 90.f, 0.f}));
}

TEST_F(VillageRestore, TheBuiltBuildingsCollidersGoOffAndOnAgainWithTheCameraTouches) {
    Platform::Files().WriteText(kHouse, kTwoBuildings);
    Open(SceneJson());
    // Reads the buildings afresh on each call. Two saved records give three colliders, because
    // index 7 restores two buildings, and one event has to switch them all.
    auto colliders = [&] {
        std::vector<bool> on;
        for (SceneObject* b : Built()) on.push_back(b->GetComponent<Collider>()->Enabled());
        return on;
    };
    EXPECT_THAT(colliders(), ElementsAre(true, true, true));
    BuildingGameEvents::OnTurnOffCollidersForBuildings();
    EXPECT_THAT(colliders(), ElementsAre(false, false, false));
    BuildingGameEvents::OnTurnOnCollidersForBuildings();
    EXPECT_THAT(colliders(), ElementsAre(true, true, true));
}

} // namespace
} // namespace vz::test
