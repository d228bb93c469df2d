// The village's simpler way to build: spots that preview and build their building, the
// sector-unlock buttons with the strip they scroll, and sectors shown once something is built.
// Nothing of it is saved.
#include "engine/ui/RectTransform.h"
#include "game/core/InGameEvents.h"
#include "game/village/ButtonGroupForBuildings.h"
#include "game/village/BuildingScreenButton.h"
#include "game/village/ObjectToBuild.h"
#include "game/village/SectorButtons.h"
#include "village/VillageFixture.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

using ::testing::ElementsAre;

// Adds two catalogue entries and a larger scene to the village fixture. The templates House, Tower
// and Shed come from the base class, and every test calls Village before it looks anything up.
class Spots : public VillageFixture {
protected:
    // The base SetUp must run first, because it readies `content` and adds the templates these
    // entries name. An entry's `_id` is what a spot's ID refers to, not a building index: Hut is
    // `_id` 1 but names House, whose template carries index 3, and Keep is `_id` 2 but names
    // Tower, index 7.
    void SetUp() override {
        VillageFixture::SetUp();
        content->AddAssets("assets/spots.json", R"({"assets": [
            {"type": "Building", "name": "Hut", "_buildingType": "HOUSING_BUILDING_TWO", "_id": 1, "_building": "House"},
            {"type": "Building", "name": "Keep", "_buildingType": "CHIEF_BUILDING_ONE", "_id": 2, "_building": "Tower"}]})");
    }
    // Spots (a house to build, a pool kept once shown), the catalogue, the spots' spawner and
    // its sectors, and sector buttons with their strip.
    void Village(const std::string& loaderSectors = "[]") {
        // The first raw string goes through fmt::format, so its JSON braces are doubled and {0}
        // takes the sector list. The second is passed on as it is, with single braces. SceneJson
        // puts the first among the root objects, so that one has to end in a comma, and the second
        // under the canvas.
        Open(SceneJson(fmt::format(R"(
          {{"name": "Catalogue", "components": [{{"type": "Buildings", "_buildingsData": ["Hut", "Keep"]}}], "children": [
            {{"name": "HouseSpot", "components": [{{"type": "HouseToBuild", "SpawnPositionForBuilding": "/Spots/S3", "ID": 1}}]}},
            {{"name": "PoolSpot", "components": [{{"type": "PoolToBuild", "SpawnPositionForBuilding": "/Spots/S7", "ID": 2, "_buildingExist": true}}]}}]}},
          {{"name": "Spawner", "id": "spawner", "components": [{{"type": "AllBuildings", "_allBuildings": ["House", "Tower", "Shed"],
            "_parentForBuildedBuildings": "spawner/Built"}}], "children": [{{"name": "Built"}}]}},
          {{"name": "Sectors", "components": [{{"type": "SectorsControl"}}], "children": [{{"name": "North"}}, {{"name": "South"}}]}},
          {{"name": "Hidden", "children": [{{"name": "East", "active": false}}, {{"name": "West", "active": false}}]}},
          {{"name": "Opened"}},
          {{"name": "Loader", "id": "loader", "components": [{{"type": "BuildingLoader", "SectorIndexes": {0},
            "_dataManager": "village:BuildingScreenDataManager", "_sectorButtons": ["canvas/UnlockEast:SectorButtons", "canvas/UnlockWest:SectorButtons"]}}]}},)",
                                   loaderSectors),
                       R"({"name": "UnlockEast", "components": [{"type": "RectTransform"}, {"type": "SectorButtons", "_sectorIndex": 1,
            "_sectorToUnlock": "/Hidden/East", "_parentForUnlockedSectors": "/Opened"}]},
          {"name": "UnlockWest", "components": [{"type": "RectTransform"}, {"type": "SectorButtons", "_sectorIndex": 2,
            "_sectorToUnlock": "/Hidden/West", "_parentForUnlockedSectors": "/Opened"}]},
          {"name": "Viewport", "components": [{"type": "RectTransform", "sizeDelta": [600, 200]}]},
          {"name": "Row", "components": [{"type": "RectTransform", "sizeDelta": [3000, 200], "anchoredPosition": [100, 0]},
            {"type": "ButtonGroupForBuildings", "_buttonGroup": "canvas/Row:RectTransform", "_viewport": "canvas/Viewport:RectTransform",
             "_speed": 2000, "_widthOffset": 40}]},
          {"name": "ShowButton", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"},
            {"type": "BuildingScreenButton", "_buildButton": "canvas/ShowButton/Build"}], "children": [{"name": "Build"}]})"));
    }
    // Asks for the base type, so one helper serves both HouseToBuild and PoolToBuild. A wrong name
    // throws in Find, but a missing component isn't checked before the dereference.
    ObjectToBuild& Spot(const std::string& name) { return *Find("Catalogue/" + name).GetComponent<ObjectToBuild>(); }
    // Reads the spawner's own parent object, not the Village/Built that the fixture's Built()
    // reads. Names come in child order, and ElementsAre compares that order too.
    std::vector<std::string> SpawnedBuildings() {
        std::vector<std::string> names;
        for (SceneObject* b : Find("Spawner/Built").Children()) names.push_back(b->Name());
        return names;
    }
};

TEST_F(Spots, ASpotPreviewsItsBuildingAndBuildsItThroughTheSpawnerNothingSaved) {
    Village();
    // The catalogue starts with an empty list, so the 2 expected after the build can only have
    // been filled in during the test.
    EXPECT_EQ(Buildings::Instance->ObjectsToBuild.size(), 0u);
    Spot("HouseSpot").ShowBuilding();
    ASSERT_NE(Spot("HouseSpot").ShownBuilding(), nullptr);
    EXPECT_EQ(Spot("HouseSpot").ShownBuilding()->Position(), Find("Spots/S3").Position());
    EXPECT_EQ(Buildings::Instance->LastBuiltObject.Get(), Spot("HouseSpot").ShownBuilding());
    Spot("HouseSpot").Build();
    // HouseSpot leads through Hut to House, index 3. Only one template has that index, so one
    // building appears.
    EXPECT_THAT(SpawnedBuildings(), ElementsAre("House"));
    EXPECT_EQ(Find("Spawner/Built").Children()[0]->Position(), Find("Spots/S3").Position());
    EXPECT_TRUE(BuildingScreenButtonControl::Instance->BuildingBuilded());
    EXPECT_EQ(Spot("HouseSpot").ShownBuilding(), nullptr) << "the preview goes";
    // The sectors come up with the first build, and the catalogue lists its spots again.
    EXPECT_TRUE(Find("Sectors/North").ActiveSelf());
    EXPECT_EQ(Buildings::Instance->ObjectsToBuild.size(), 2u);
    // This is the record file that the other way of building writes. It must not appear here,
    // since a spot's build lasts only for the visit.
    EXPECT_FALSE(Platform::Files().Exists(kHouse));
}

TEST_F(Spots, ASpotThatKeepsItsBuildingKeepsItWhenPreviewsAreTakenAwayOrItIsBuilt) {
    Village();
    // PoolSpot has `_buildingExist` set in the scene and HouseSpot doesn't. That flag is the
    // difference this test compares.
    Spot("PoolSpot").ShowBuilding();
    SceneObject* pool = Spot("PoolSpot").ShownBuilding();
    ASSERT_NE(pool, nullptr);
    InGameEvents::OnDestroyShownBuilding();
    // Comparing the pointer shows that the same object stayed, not that a new preview took its
    // place.
    EXPECT_EQ(Spot("PoolSpot").ShownBuilding(), pool);
    Spot("PoolSpot").Build();
    EXPECT_EQ(Spot("PoolSpot").ShownBuilding(), pool);
    // Destruction is deferred, so an unchanged pointer alone could still belong to an object about
    // to go.
    EXPECT_FALSE(pool->IsDestroyPending());
    EXPECT_THAT(SpawnedBuildings(), ElementsAre("Tower", "Shed")) << "every template of id 7";

    // The same event does clear a spot without the flag, which proves that the event reaches the
    // spots and that the pool's survival above wasn't for want of a listener.
    Spot("HouseSpot").ShowBuilding();
    InGameEvents::OnDestroyShownBuilding();
    EXPECT_EQ(Spot("HouseSpot").ShownBuilding(), nullptr);
}

TEST_F(Spots, TheBuildButtonBuildsTheLastBuildingShownAtItsSpawnPoint) {
    Village();
    // Shows index 3 at S9 without going through a spot. The build event below carries index 0 and
    // no spawn point, so House at S9 can only come from what this call left behind.
    BuildingGameEvents::OnBuildingToShow(3, &Find("Spots/S9"));
    BuildingGameEvents::OnBuildingBuilded(true, 0, nullptr);
    EXPECT_THAT(SpawnedBuildings(), ElementsAre("House"));
    EXPECT_EQ(Find("Spawner/Built").Children()[0]->Position(), Find("Spots/S9").Position());
}

TEST_F(Spots, OneShowTapATouchTheControllerLetsTheNextTouchShowAgain) {
    Village();
    BuildingScreenButton& button = *Find("Canvas/ShowButton").GetComponent<BuildingScreenButton>();
    int shown = 0;
    button.Initialize([&] { ++shown; });
    button.OnShowButtonClick();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(Find("Canvas/ShowButton/Build").ActiveSelf());
    // Resetting the button doesn't lift the block on a second show. Only the end of a touch does,
    // so the count stays at 1 until the tap below.
    button.ResetButtonState();
    button.OnShowButtonClick();
    EXPECT_EQ(shown, 1) << "a second show in the same touch is ignored";
    Tap({540.f, 1100.f});   // the touch ends: the controller lets go
    button.OnShowButtonClick();
    EXPECT_EQ(shown, 2);
}

TEST_F(Spots, TheFirstSectorUnlockedKeepsTheStripAndEachLaterOneScrollsItAViewportOn) {
    Village();
    ButtonGroupForBuildings& row = *Find("Canvas/Row").GetComponent<ButtonGroupForBuildings>();
    Find("Canvas/UnlockEast").GetComponent<SectorButtons>()->UnlockSector_OnClick();
    // Unlocking moves the sector from Hidden to Opened as well as switching it on. The lookup
    // would throw if it had stayed under its old parent.
    EXPECT_TRUE(Find("Opened/East").ActiveSelf());
    EXPECT_FALSE(Find("Canvas/UnlockEast").ActiveSelf());
    EXPECT_FALSE(row.Moving());
    Find("Canvas/UnlockWest").GetComponent<SectorButtons>()->UnlockSector_OnClick();
    EXPECT_TRUE(row.Moving());
    // The row starts at x 100 and moves left by the viewport's 600 plus the offset of 40, so the
    // target is 100 - 640 = -540.
    EXPECT_EQ(row.Target(), 100.f - 640.f) << "the viewport's width and the offset";
    // At 2000 units a second the 640 units need about 0.32 s, so the 2 s limit is reached only if
    // the strip never settles.
    ASSERT_TRUE(RunUntil([&] { return !row.Moving(); }, 2.0));
    EXPECT_NEAR(Find("Canvas/Row").GetComponent<RectTransform>()->AnchoredPosition().x, -540.f, 3.f);
    EXPECT_FALSE(Platform::Files().ReadText(kHouse).value_or("").find("Sector") != std::string::npos) << "sectors are not kept";
}

TEST_F(Spots, TheLoaderOpensTheSectorsItsDataListsAtTheStart) {
    // Sector 2 is the `_sectorIndex` of UnlockWest, so West opens without a click. Sector 1 isn't
    // listed, so East must still be found, inactive, under Hidden with its button showing.
    Village("[2]");
    EXPECT_TRUE(Find("Opened/West").ActiveSelf());
    EXPECT_FALSE(Find("Canvas/UnlockWest").ActiveSelf());
    EXPECT_FALSE(Find("Hidden/East").ActiveSelf());
    EXPECT_TRUE(Find("Canvas/UnlockEast").ActiveSelf());
}

} // namespace
} // namespace vz::test
