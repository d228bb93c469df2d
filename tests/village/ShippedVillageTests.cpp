// The shipped village: every kind of building with its entry, template and picture, each
// one a player can tell apart; the strip's slots and the milestone offers; the whole
// milestone sequence; and the game itself, from the menu's VILLAGE button to a slot built
// with an ad and standing in place after a restart.
#include "engine/content/Content.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/GameKeys.h"
#include "game/village/BuildingDataNew.h"
#include "game/village/ButtonForBuildingThatMustBeBuild.h"
#include "game/village/SecondaryButtonGroup.h"
#include "game/village/SectorButtonNew.h"
#include "support/ShippedRun.h"
#include "village/VillageFixture.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace vz::test {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;

// Runs the village on the content the game ships. SetUp loads the content folder, starts the
// runtime and waits in a small boot scene that supplies the particle effects. Visit then resets
// the village and loads BuildingScene, so a test writes its flags and counters first, visits, and
// asks for slots and choices afterwards. The last two tests do without this fixture: one reads a
// scene's JSON from disk, the other plays scripted runs of the game from the menu.
class ShippedVillage : public VillageFixture {
protected:
    void SetUp() override {
        VillageFixture::SetUp();
        content = Content::FromFolder(VZ_TEST_CONTENT_DIR);
        // The game's own ParticleManager sits in LoadingScene, which these tests skip. This scene
        // brings the three effects the village plays.
        content->AddScene("VillageBoot", R"({"objects": [{"name": "Effects", "components": [{"type": "ParticleManager",
            "_effects": ["ShowBuildingEffect", "BuildBuildingEffect", "CancelingBuildingEffect"]}]}]})");
        Start();
        // Each frame advances by the same kFrame, so waits given in seconds cover the same number
        // of frames on any machine.
        runtime->SetFrameClock(std::make_unique<SimulatedFrameClock>(kFrame));
        ServiceLocator::Initiailze();
        // The test's ad service goes in after the locator is set up and before the first scene
        // loads, so the village finds it when it asks for ads.
        ServiceLocator::Instance()->Register<IAdService>(ads);
        LoadNow("VillageBoot");
        runtime->Frame();
    }
    void Visit() {
        // The reset leaves the stored counters and the house alone. The sequence test relies on
        // that when it builds eleven milestones over eleven visits.
        ResetVillage();
        LoadNow("BuildingScene");
        runtime->Frame();
    }
    std::vector<SectorButtonNew*> Slots() { return runtime->FindAll<SectorButtonNew>(true); }
    // The result is dereferenced unchecked, so BuildingScene has to be loaded before this is
    // called.
    SecondaryButtonGroup& Group() { return *runtime->FindFirst<SecondaryButtonGroup>(true); }
    std::vector<ButtonForBuildingThatMustBeBuild*> Choices() { return runtime->FindAll<ButtonForBuildingThatMustBeBuild>(true); }
};

// What a building looks like, as a list of its shapes.
std::string Look(const SceneObject& root) {
    std::vector<std::string> shapes;
    for (const MeshRenderer* m : root.GetComponentsInChildren<MeshRenderer>(true)) {
        // Positions are relative to the parent, so the look does not depend on where the building
        // stands.
        const Vec3 s = m->Size(), p = m->Object().LocalPosition();
        // Two decimals keep rounding noise out of the comparison. The colour is folded into one
        // number in which pure red gives 1, green 2 and blue 4, so swapping channels changes the
        // look.
        shapes.push_back(fmt::format("{} {:.2f} {:.2f} {:.2f} @ {:.2f} {:.2f} {:.2f} {}", EnumName(m->Primitive()), s.x, s.y, s.z, p.x, p.y, p.z,
                                     m->GetColor().r + 2 * m->GetColor().g + 4 * m->GetColor().b));
    }
    // Sorted, so the same shapes listed in another child order still count as the same look.
    std::sort(shapes.begin(), shapes.end());
    return fmt::format("{}", fmt::join(shapes, "; "));
}

std::string ReadFile(const fs::path& p) {
    // Binary mode keeps the bytes as they are, which the picture comparison and the exact house
    // text need. A file that cannot be opened gives an empty string and no error.
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST_F(ShippedVillage, EveryKindOfBuildingHasItsEntryItsTemplateAndItsPictureAndLooksLikeNoOther) {
    Visit();
    const auto& catalogue = AllBuildingsNew::Instance->AllBuildingsData();
    // Stops here on a mismatch, because the loop turns each position in the catalogue into a
    // BuildingType.
    ASSERT_EQ(catalogue.size(), static_cast<std::size_t>(EnumInfo<Enumerations::BuildingType>().Count()));
    std::set<std::string> looks, pictures;
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        const BuildingDataNew& entry = *catalogue[i];
        const std::string kind(EnumName(static_cast<Enumerations::BuildingType>(i)));
        SCOPED_TRACE(kind);
        EXPECT_EQ(entry.Index(), static_cast<int>(i)) << "a building's id is its kind's value";
        // Asserted and not just expected, since the lines below follow the template's root.
        ASSERT_TRUE(entry.Building());
        EXPECT_EQ(entry.Building().name, "Building_" + kind);
        const SceneObject& root = *entry.Building().root.Get();
        EXPECT_EQ(root.Tag(), "Building") << "the camera's tap finds it by its tag";
        ASSERT_NE(root.GetComponent<Collider>(), nullptr);
        ASSERT_NE(root.GetComponent<BuildingToBeBuild>(), nullptr);
        EXPECT_EQ(root.GetComponent<BuildingToBeBuild>()->BuildingIndexToBuilt(), entry.Index());
        EXPECT_GE(root.GetComponentsInChildren<MeshRenderer>(true).size(), 3u);
        // insert reports false when an equal look is already in the set, so a duplicate is found
        // on the later of the two kinds.
        EXPECT_TRUE(looks.insert(Look(root)).second) << "looks like another building";
        ASSERT_TRUE(entry.ImageSprite());
        const std::string picture = entry.ImageSprite()->image;
        ASSERT_FALSE(picture.empty());
        EXPECT_TRUE(fs::exists(fs::path(VZ_TEST_CONTENT_DIR) / picture)) << picture;
        // Compares the bytes of the files and not their paths, so a copy of a picture under a
        // second name is found too.
        EXPECT_TRUE(pictures.insert(ReadFile(fs::path(VZ_TEST_CONTENT_DIR) / picture)).second) << "the same picture as another";
    }
}

TEST_F(ShippedVillage, TheStripHoldsEveryOtherBuildingInFiveSectorsUnderNamesThatAreNoGameKeys) {
    Visit();
    const auto slots = Slots();
    ASSERT_EQ(slots.size(), 36u);
    std::map<int, int> perSector;
    std::set<std::string> names;
    std::set<int> ids;
    for (const SectorButtonNew* slot : slots) {
        // The slot's name is checked against the kind behind its id, so renaming one without the
        // other fails here.
        const std::string kind(EnumName(static_cast<Enumerations::BuildingType>(slot->IndexForHouseToBuild())));
        EXPECT_EQ(slot->Name(), "Slot_" + kind) << "the key its built mark is stored under";
        EXPECT_FALSE(IsGameKey(slot->Name()));
        EXPECT_TRUE(names.insert(slot->Name()).second) << slot->Name();
        EXPECT_TRUE(ids.insert(slot->IndexForHouseToBuild()).second);
        ++perSector[slot->SectorIndex()];
    }
    // 8 + 4 × 7 gives the 36 slots counted above.
    EXPECT_THAT(perSector, ElementsAre(std::pair{0, 8}, std::pair{1, 7}, std::pair{2, 7}, std::pair{3, 7}, std::pair{4, 7}));
    EXPECT_FALSE(log.Contains("village buttons are named"));
    // The milestone offers are the other 33, three a spawn point.
    const auto choices = Choices();
    ASSERT_EQ(choices.size(), 3u);
    GameConfiguration::SetGoToVilage(true);
    std::vector<int> offered;
    for (int visit = 0; visit < 11; ++visit) {
        // Jumps to each milestone without building. Visit 4, for example, reads spawn point 4 and
        // the offers from position 12 to 14.
        PlayerData::SetSectorToOpenInBuildingScreen(visit);
        Platform::Prefs().SetInt("buildingOrder", visit * 3);
        // The visit to the last spawn point sets this flag, and a set flag would end the visits
        // without an offer. It is kept at 0 so that each pass makes one.
        PlayerData::SetBuildingOfBuildingsThatMustBeBuildedFinished(0);
        Visit();
        for (const auto* c : Choices()) offered.push_back(c->IndexForbuilding);
    }
    // Starts from the slots' ids, so one insert catches both an id offered twice and an id that
    // already has a slot.
    std::set<int> all(ids);
    for (int id : offered) EXPECT_TRUE(all.insert(id).second) << "offered twice, or a slot's too: " << id;
    // 36 slots and 33 offers make 69, which has to be the whole enumeration: no kind of building
    // is out of the player's reach.
    EXPECT_EQ(all.size(), static_cast<std::size_t>(EnumInfo<Enumerations::BuildingType>().Count()));
}

TEST_F(ShippedVillage, TheMilestoneSequenceRunsFromTheFirstVisitToTheEndOpeningTheSectorsStepByStep) {
    std::vector<Vec3> spots;
    for (int visit = 0; visit < 11; ++visit) {
        SCOPED_TRACE(visit);
        GameConfiguration::SetGoToVilage(true);
        Visit();
        EXPECT_EQ(Get<CanvasGroup>("VillageCanvas/Strip").Alpha(), 0.f) << "the choice first";
        // The choice has to be fully shown before it takes the clicks below.
        Seconds(0.9);
        ASSERT_TRUE(Group().Shown());
        Click("VillageCanvas/Choices/Panel/Choice0");
        Click("VillageCanvas/Choices/Panel/Choice0/BuildButton");
        EXPECT_EQ(PlayerData::SectorToOpenInBuildingScreen(), visit + 1);
        EXPECT_EQ(Platform::Prefs().GetInt("buildingOrder"), 3 * (visit + 1));
        // Visit 10 is the offer for the eleventh and last spawn point, so the flag turns to 1
        // there.
        EXPECT_EQ(PlayerData::BuildingOfBuildingsThatMustBeBuildedFinished(), visit == 10 ? 1 : 0);
        // After visit 0 the counter is 1 and only sector 0 is open. Visit 1 makes it 2 and opens
        // sector 1, and visit 4 makes it 5 and opens sector 4, the last one.
        for (const SectorButtonNew* slot : Slots())
            EXPECT_EQ(slot->SectorEnabled(), slot->SectorIndex() == 0 || slot->SectorIndex() < visit + 1) << slot->Name();
        spots.push_back(Built().back()->Position());
        Seconds(3.5);   // the slots pop in, the close button last
        EXPECT_EQ(Get<CanvasGroup>("VillageCanvas/Strip").Alpha(), 1.f);
        EXPECT_TRUE(Find("VillageCanvas/CloseButton").ActiveSelf());
    }
    std::set<std::pair<float, float>> places;
    // Only x and z are compared, so two spots that differ in height alone would count as one.
    for (Vec3 p : spots) places.insert({p.x, p.z});
    EXPECT_EQ(places.size(), 11u) << "every milestone has its own spot";
    std::string problem;
    EXPECT_EQ(BuildingScreenData::FromJson(House(), problem)->Count(), 11u);
    // The visits are over.
    GameConfiguration::SetGoToVilage(true);
    Visit();
    Seconds(1.0);
    EXPECT_FALSE(Group().Shown());
    EXPECT_EQ(Get<CanvasGroup>("VillageCanvas/Strip").Alpha(), 1.f);
}

TEST(ShippedVillageEffects, TheParticleServiceKnowsTheVillagesThreeEffects) {
    // Reads the shipped scene from disk, because the fixture above brings its own ParticleManager
    // and would not notice an effect missing here.
    std::ifstream in(fs::path(VZ_TEST_CONTENT_DIR) / "scenes" / "LoadingScene.json");
    const nlohmann::json scene = nlohmann::json::parse(in);
    std::set<std::string> effects;
    // The default array lets objects without components pass through the loop.
    for (const auto& o : scene["objects"])
        for (const auto& c : o.value("components", nlohmann::json::array()))
            if (c.value("type", "") == "ParticleManager")
                for (const auto& e : c["_effects"]) effects.insert(e.get<std::string>());
    // Only these three are required, so the scene may list further effects.
    for (const char* e : {"ShowBuildingEffect", "BuildBuildingEffect", "CancelingBuildingEffect"}) EXPECT_TRUE(effects.contains(e)) << e;
}

// The game as a player plays it: the menu's VILLAGE button, a slot built with an ad, the
// close button; a restart shows the building where it was built.
TEST(ShippedVillageRun, FromTheMenuASlotIsBuiltWithAnAdAndAfterARestartStandsInPlace) {
    // A script line starts with its time in seconds: the stored values are set at 0, and the menu
    // button is pressed at 4.
    const std::string returning = "0 pref BenchmarkQualitySet int 2\n0 pref SinglePlayerCurrentRoom int 3\n0 pref SubscribeScreen int 1\n"
                                  "0 pref ProgressRoom int 3\n4 press MenuCanvas/MainScreen/VillageButton/Face\n";
    const std::string slot = "VillageCanvas/Strip/Scroll/Viewport/Content/Slot_HOUSING_BUILDING_ONE";
    ShippedRun run;
    ASSERT_TRUE(run.Start(returning + "8 press " + slot + "\n8.6 press " + slot + "/BuildButton\n")) << run.Error();
    // Stops just before the slot is pressed at 8, to make sure the village is open by then.
    run.RunUntil(7.9);
    ASSERT_EQ(run.Scene(), "BuildingScene");
    // Leaves over five seconds after the build press at 8.6 for the ad to run and its reward to
    // build.
    run.RunUntil(14.0);
    run.Stop();
    // A log line has to hold all the given fragments to match, and exactly one may: a second would
    // mean the ad was displayed twice.
    EXPECT_EQ(run.Lines({"\"kind\":\"ad\"", "\"placement\":\"build_building\"", "\"displayed\""}).size(), 1u);
    EXPECT_EQ(run.Lines({"\"kind\":\"village\"", "\"slot\":\"Slot_HOUSING_BUILDING_ONE\""}).size(), 1u);
    const std::string house = ReadFile(run.DataFolder() / "house.txt");
    EXPECT_EQ(house, R"({"BuildingIndexes":[0],"Positions":[{"x":-16.0,"y":0.0,"z":-1.0}],"Rotations":[{"x":0.0,"y":0.0,"z":0.0}]})");

    // The same run starts again with a script that presses no slot, so a building found now can
    // only come from what the first run stored.
    ASSERT_TRUE(run.Start(returning)) << run.Error();
    run.RunUntil(8.0);
    ASSERT_EQ(run.Scene(), "BuildingScene");
    SceneObject* built = run.GetRuntime().FindByPath("Village/Built/Building_HOUSING_BUILDING_ONE");
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->Position(), Vec3(-16.f, 0.f, -1.f));
    // Full size shows that the restored building is not left partway through a growing animation.
    EXPECT_EQ(built->LocalScale(), Vec3(1.f));
    SceneObject* button = run.GetRuntime().FindByPath(slot);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->GetComponent<SectorButtonNew>()->Built());
    EXPECT_EQ(button->SiblingIndex(), button->Parent()->ChildCount() - 1) << "a built slot stands at the end of the strip";
}

} // namespace
} // namespace vz::test
