// The pet in the rooms: no pet and no clusters unless one is switched on; the pet holder
// handling each scene load before the coin manager; clusters fetched in checkpoint order,
// a cluster she never comes near holding the later ones; the bird's flutter between its
// spots (never to the one it is on, nor straight back), with few spots too; the cluster list
// kept as a copy. And the skins on her figure: the chosen owned skin is what she wears in a
// room.
#include "engine/effects/TrailRenderer.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "game/player/CoinCluster.h"
#include "game/player/CoinManager.h"
#include "game/player/pets/FlyAroundMove.h"
#include "game/player/pets/PetAdapter.h"
#include "game/player/pets/PetController.h"
#include "game/player/skins/MaterialSlot.h"
#include "game/player/skins/SkinAdapter.h"
#include "game/player/skins/SkinnedFigure.h"
#include "support/ShippedRoomsFixture.h"

#include <gmock/gmock.h>

#include <fstream>
#include <iterator>
#include <set>

namespace vz::test {
namespace {

using ::testing::ElementsAre;

// Which clusters were taken, in order (by their place along the path).
class Pickups {
public:
    // Connecting here means a recorder hears only the totals raised after it was made. The
    // connection is declared after the list it feeds, so it is built last and destroyed first.
    Pickups() : _amount(CoinManager::CoinsAmountChanged.Connect<&Pickups::On>(this)) {}
    // Running totals, not the worth of each cluster: three clusters of 40 coins leave 40, 80, 120.
    std::vector<int> totals;

private:
    void On(int total) {
        // The same total raised twice in a row is kept once, so the list shows changes of the
        // amount rather than the number of signals.
        if (totals.empty() || totals.back() != total) totals.push_back(total);
    }
    Connection _amount;
};

// Builds the middle of the pet holder's template for 0 to 4 spots, four being all the places there
// are. With 0 both lists come out empty and the text still parses.
std::string Spots(int count) {
    const char* places[] = {"[0.45, 0.1, 0.15]", "[-0.35, 0.25, -0.05]", "[0.1, 0.45, -0.3]", "[-0.15, -0.1, 0.35]"};
    std::string objects, refs;
    for (int i = 0; i < count; ++i) {
        objects += fmt::format(R"({}{{"name": "Spot{}", "position": {}}})", i ? "," : "", i, places[i]);
        refs += fmt::format(R"({}"holder/Spots/Spot{}")", i ? "," : "", i);
    }
    // The text is a fragment, not whole JSON. It closes the flutter component and the component
    // list, then opens the children with the Spots object. The trailing comma expects the Bird
    // object, which Holder appends next.
    return fmt::format(R"("_spots": [{}]}}], "children": [{{"name": "Spots", "children": [{}]}},)", refs, objects);
}

class Pets : public RoomFixture {
protected:
    void SetUp() override {
        RoomFixture::SetUp();
        // Both instances are static and outlive a test, so they are cleared before anything here
        // could take the last test's pet or coin manager for its own.
        CoinManager::Instance = nullptr;
        PetController::Instance = nullptr;
        content->AddTemplate("TestCoin", R"({"name": "Coin", "components": [{"type": "Coin"},
            {"type": "SphereCollider", "isTrigger": true, "radius": 0.3, "center": [0, 0.5, 0]}]})");
        content->AddTemplate("TestCluster", R"({"name": "Cluster", "components": [{"type": "CoinCluster"},
            {"type": "SphereCollider", "isTrigger": true, "radius": 0.3, "center": [0, 0.4, 0]}]})");
        content->AddTemplate("CoinClusterCollectedEffect", R"({"name": "CoinClusterCollectedEffect", "components": [
            {"type": "ParticleEffect", "burst": 2, "count": 0, "duration": 0.1, "lifetime": 0.2, "endAction": "Destroy"}]})");
        content->AddTemplate("CoinManager", R"({"name": "CoinManager", "components": [{"type": "CoinManager",
            "_coin": "TestCoin", "_coinCluster": "TestCluster", "_minCoinsOnScene": 0, "_maxCoinsOnScene": 1, "_clusterDistance": 1.6}]})");
        content->AddTemplate("TestBird", R"({"name": "TestBird"})");
        content->AddTemplate("TestCrow", R"({"name": "TestCrow"})");
        Holder(4);
        // PetHolder stands before CoinManager on purpose: the pet has to clear its old clusters on
        // a scene load before the coin manager hands out new ones.
        Boot({"PlayerControlManager", "PathManager", "CheckPointsManager", "PetHolder", "CoinManager"});
        Heroine();
    }
    void TearDown() override {
        RoomFixture::TearDown();
        CoinManager::Instance = nullptr;
        PetController::Instance = nullptr;
    }
    // The pet holder as the rooms carry it, with `spots` flutter spots.
    void Holder(int spots) {
        // SetUp stores a holder with four spots. A test that wants another number calls this again
        // before it enters the room, and the later template is the one used.
        content->AddTemplate("PetHolder", R"({"name": "PetHolder", "id": "holder", "components": [
            {"type": "PetController", "_movePetCharacter": "holder:FlyAroundMove", "_petParameters": "holder:PetParameters",
             "_petParent": "holder/Bird/Model"},
            {"type": "PetParameters", "_movementSpeed": 4, "_rotationSpeed": 7, "_moveToClusterSpeed": 0.12},
            {"type": "PetAdapter", "_petData": [{"petType": "TOUCAN", "pet": "TestBird"}, {"petType": "CROW", "pet": "TestCrow"}],
             "_petController": "holder:PetController"},
            {"type": "FlyAroundMove", "DistanceToGoToCluster": 2.2, "_childToFly": "holder/Bird", "_flySpeed": 1.3,
             "_speedUpToClusterFactor": 0.35, )" +
                                            Spots(spots) + R"(
              {"name": "Bird", "tag": "Pet", "layer": 11, "components": [{"type": "SphereCollider", "isTrigger": true, "radius": 0.3}],
               "children": [{"name": "Model"}, {"name": "Trail", "components": [{"type": "TrailRenderer"}]}]}]})");
    }
    // The names are joined with quote, comma, quote, and the format string supplies the outermost
    // quotes, so A and B become ["A", "B"]. Their order is kept.
    void Boot(const std::vector<std::string>& required) {
        content->AddScene("Boot", fmt::format(R"({{"objects": [{{"name": "Services", "components": [
            {{"type": "InstantiateRequiredObjects", "_listForInstantiateObjectsInScene": ["{}"]}},
            {{"type": "PoolManager", "_pools": [{{"Name": "Footstep", "Template": "Footstep", "Size": 4}}]}},
            {{"type": "ParticleManager", "_effects": ["PlayerHit", "CoinClusterCollectedEffect"]}},
            {{"type": "GameControlManager", "_gameControls": [{{"_gameMode": "REGULAR", "_gameControl": "GameControl", "keepAcrossScenes": true}}]}}]}}]}})",
                                              fmt::join(required, "\", \"")));
    }
    // A straight path of 30 points along +z with checkpoints at 5, 12, 20 and 28: clusters
    // beside the first three.
    void StraightRoom(const std::string& name = "Room") {
        RoomSpec spec{.points = StraightPath(30), .checkpoints = {Vec3(0, 0, 5), Vec3(0, 0, 12), Vec3(0, 0, 20), Vec3(0, 0, 28)}};
        Room(name, spec);
    }
    // Null when no pet is switched on. The tests use the result unchecked, so they must enable the
    // pet and enter a room first.
    FlyAroundMove* Pet() { return PetController::Instance ? PetController::Instance->Object().GetComponent<FlyAroundMove>() : nullptr; }
    int ClustersLeft() {
        int n = 0;
        // A taken cluster may still be among the objects found, so the count goes by its flag and
        // not by how many exist.
        for (const CoinCluster* c : Objects::FindAll<CoinCluster>()) n += !c->Taken();
        return n;
    }
    // She stands at z on the path; the pet has `seconds` to do what it does.
    void StandAt(float z, double seconds) {
        // She is put there directly instead of walking, so the points between are skipped and a
        // test can visit the checkpoints in any order.
        Her().SetPosition(Vec3(0, 0, z));
        Seconds(seconds);
    }
};

TEST_F(Pets, WithoutAPetSwitchedOnThereIsNoPetAndNoCluster) {
    for (int enabled : {0, 1}) {
        SCOPED_TRACE(enabled);
        // The framework has already run SetUp once and will run TearDown once more after the loop,
        // so the order is SetUp, SetUp, TearDown, SetUp, TearDown, TearDown. Both must therefore
        // stand being run twice in a row.
        SetUp();
        PlayerData::SetPetEnabled(enabled);
        PlayerData::SetSelectedPetType(0);
        StraightRoom();
        Enter("Room");
        Frames(2);
        // The object and the static instance are checked separately, since either could be there
        // without the other.
        EXPECT_EQ(Objects::FindAll<PetController>().size(), enabled ? 1u : 0u);
        EXPECT_EQ(static_cast<bool>(PetController::Instance), enabled == 1);
        EXPECT_EQ(Objects::FindAll<CoinCluster>().size(), enabled ? 3u : 0u);
        if (enabled) {
            EXPECT_EQ(Pet()->ClusterPositions, CoinManager::Instance->ClusterPositions());
            // The chosen pet's model under the bird.
            ASSERT_EQ(PetController::Instance->PetParent()->Children().size(), 1u);
            EXPECT_EQ(PetController::Instance->PetParent()->Children().front()->Name(), "TestBird");
        }
        TearDown();
    }
}

TEST_F(Pets, ThePetHandlesEachSceneLoadBeforeTheCoinManager) {
    PlayerData::SetPetEnabled(1);
    StraightRoom("Room");
    StraightRoom("Next");
    Enter("Room");
    ASSERT_EQ(Pet()->ClusterPositions.size(), 3u);
    StandAt(5, 3);   // the first is fetched
    EXPECT_EQ(Pet()->ClusterIndex, 1);
    // The next scene: the pet cleared its clusters first, then took the coin manager's new ones.
    Reload("Next");
    EXPECT_EQ(Pet()->ClusterPositions, CoinManager::Instance->ClusterPositions());
    // Both rooms have the same layout, so equal positions alone would not prove a reset. The index
    // going from 1 back to 0 does.
    EXPECT_EQ(Pet()->ClusterIndex, 0);
    EXPECT_TRUE(Pet()->ClusterExist);

    // In the shipped loading scene the pet holder comes before the coin manager.
    std::ifstream file(std::string(VZ_TEST_CONTENT_DIR) + "/scenes/LoadingScene.json");
    const std::string loading((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // A plain text search for the first mention of each. The quotes are part of what is searched,
    // so a longer name that merely contains one of these does not match.
    const auto pet = loading.find("\"PetHolder\""), coins = loading.find("\"CoinManager\"");
    ASSERT_NE(pet, std::string::npos);
    EXPECT_LT(pet, coins);
}

TEST_F(Pets, ClustersAreFetchedInCheckpointOrderAndOneSheNeverNearsHoldsTheLaterOnes) {
    PlayerData::SetPetEnabled(1);
    PlayerData::SetSelectedPetType(1);
    StraightRoom();
    Enter("Room");
    // Made after the room is entered, so totals raised while loading stay out of the list.
    Pickups picks;
    ASSERT_EQ(ClustersLeft(), 3);
    // Near the second cluster only: the first is not fetched, so neither is the second.
    StandAt(12, 4);
    EXPECT_EQ(ClustersLeft(), 3);
    EXPECT_FALSE(Pet()->MoveToCluster);
    EXPECT_EQ(Pet()->ClusterIndex, 0);
    // Near the first: it is fetched (40 coins), and the pet waits for her at the second.
    StandAt(5, 4);
    EXPECT_EQ(ClustersLeft(), 2);
    EXPECT_EQ(Pet()->ClusterIndex, 1);
    // With the first cluster gone the same place that gave nothing before now works: the index is
    // 1, so the second cluster is the one being waited for.
    StandAt(12, 4);
    StandAt(20, 4);
    EXPECT_EQ(ClustersLeft(), 0);
    EXPECT_THAT(picks.totals, ElementsAre(40, 80, 120)) << "one cluster at a time, 40 coins each";
    // The model of the chosen pet flies with it.
    EXPECT_EQ(PetController::Instance->PetParent()->Children().front()->Name(), "TestCrow");
}

TEST_F(Pets, TheClusterPlacesAreTheCopyThePetWasHanded) {
    PlayerData::SetPetEnabled(1);
    StraightRoom();
    Enter("Room");
    std::vector<Vec3> handed = {Vec3(1, 0, 3), Vec3(1, 0, 8)};
    InGameEvents::OnCoinClusterPositions(handed);
    // Emptying the caller's list is the real check: a pet that had kept a reference would now have
    // no places left.
    handed.clear();
    EXPECT_THAT(Pet()->ClusterPositions, ElementsAre(Vec3(1, 0, 3), Vec3(1, 0, 8)));
    EXPECT_EQ(Pet()->ClusterPosition, Vec3(1, 0, 3));
    // An empty list leaves it as it was.
    InGameEvents::OnCoinClusterPositions({});
    EXPECT_EQ(Pet()->ClusterPositions.size(), 2u);
}

TEST_F(Pets, TheNextSpotIsNeverTheCurrentOneNorWithThreeOrMoreTheOneJustLeft) {
    // A fixed seed makes the draws the same on every run, so a failure can be repeated.
    Random::Seed(7);
    // With no spots the answer is -1, so a caller must test for it before using it as an index. A
    // single spot gives 0, the one exception to never drawing the current spot.
    EXPECT_EQ(FlyAroundMove::NextSpot(0, 0, 0), -1);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(FlyAroundMove::NextSpot(1, 0, 0), 0);
    for (int current : {0, 1}) EXPECT_EQ(FlyAroundMove::NextSpot(2, current, current), 1 - current) << "two spots: the other one";
    for (int count : {3, 4, 6}) {
        std::set<int> drawn;
        for (int i = 0; i < 600; ++i) {
            // Together the two expressions run through every pair of current and previous, then
            // start over: 9 pairs for three spots, 36 for six. With four spots, i = 6 gives
            // current 2 and previous 1, which leaves 0 and 3 to draw from.
            const int current = i % count, previous = (i / count) % count;
            const int next = FlyAroundMove::NextSpot(count, current, previous);
            ASSERT_NE(next, current);
            // When both are the same spot, the assertion above has covered it already.
            if (previous != current) {
                ASSERT_NE(next, previous);
            }
            drawn.insert(next);
        }
        EXPECT_EQ(static_cast<int>(drawn.size()), count) << "every spot is flown to";
    }
}

struct FlutterCase {
    int spots;
    bool flutters;
};

TEST_F(Pets, WhileSheStandsTheBirdFluttersFromSpotToSpotWithWhateverSpotsItHas) {
    const FlutterCase cases[] = {{4, true}, {3, true}, {2, true}, {1, false}, {0, false}};
    for (const FlutterCase& c : cases) {
        SCOPED_TRACE(c.spots);
        SetUp();
        Random::Seed(3);
        // Must follow SetUp, which puts the four-spot holder back, and come before Enter, which
        // builds the pet from the template.
        Holder(c.spots);
        PlayerData::SetPetEnabled(1);
        StraightRoom();
        Enter("Room");
        std::vector<int> flown;
        // Twenty seconds of game time, counted in frames so that the spot can be looked at after
        // each one.
        for (int frame = 0; frame < static_cast<int>(20 / kFrame); ++frame) {
            runtime->Frame();
            // A spot is noted when the index changes, not on every frame, so the list is the
            // sequence of visits.
            if (Pet()->ChildCanRotate() && (flown.empty() || flown.back() != Pet()->SpotIndex())) flown.push_back(Pet()->SpotIndex());
        }
        EXPECT_TRUE(Pet()->ChildCanRotate()) << "she stands: the pet keeps up and flutters";
        if (c.flutters) {
            EXPECT_GE(flown.size(), 6u);
            for (std::size_t i = 1; i < flown.size(); ++i) EXPECT_NE(flown[i], flown[i - 1]);
            // With two spots the only way on is back, as in 0, 1, 0, so this rule is asked of
            // three or more.
            if (c.spots >= 3) {
                for (std::size_t i = 2; i < flown.size(); ++i) EXPECT_NE(flown[i], flown[i - 2]) << "not straight back";
            }
        } else {
            EXPECT_LE(flown.size(), 1u) << "nowhere else to go";
        }
        if (c.spots < 3) {
            // One line for the whole twenty seconds, not one per frame. The cases with 2, 1 and 0
            // spots each expect exactly one, so each has to start from an empty log.
            EXPECT_EQ(log.Count("flutter spot(s); the bird needs three"), 1);
        }
        TearDown();
    }
}

TEST_F(Pets, TheHolderOnlyStoresAPetOfItsListAndPutsItsModelUnderTheBird) {
    PlayerData::SetPetEnabled(1);
    PlayerData::SetSelectedPetType(0);
    StraightRoom();
    Enter("Room");
    PetAdapter* adapter = PetController::Instance->Object().GetComponent<PetAdapter>();
    // The list holds two pets, at 0 and 1.
    adapter->SelectPet(5);
    EXPECT_EQ(PlayerData::SelectedPetType(), 0) << "past the list: nothing";
    adapter->SelectPet(1);
    EXPECT_EQ(PlayerData::SelectedPetType(), 1);
    // The last child is the newest model, so this holds whether or not an earlier model is still
    // there.
    EXPECT_EQ(PetController::Instance->PetParent()->Children().back()->Name(), "TestCrow");
}

// ---- skins on the heroine

class Skins : public ShippedRooms {
protected:
    SceneObject& Figure() { return *Her().FindChild("Figure"); }
    // Gives the colour of the first part with this slot. When the outline is asked for, parts
    // without one are passed over, as several parts may share a slot.
    Color ColorOf(const std::string& slot, bool outline = false) {
        for (MaterialSlot* s : Figure().GetComponentsInChildren<MaterialSlot>(true)) {
            const MeshRenderer* r = s->Object().GetComponent<MeshRenderer>();
            if (s->Slot() == slot && (!outline || r->HasOutline())) return outline ? r->OutlineColor() : r->GetColor();
        }
        // This marks the test as failed without stopping it, so a default colour is returned and
        // the caller's comparison still runs.
        ADD_FAILURE() << "no part of slot " << slot;
        return {};
    }
    // The index is zero-based and not checked, so Entry(2) is the skin that SKIN_THREE selects.
    const ::SkinData& Entry(int skin) { return Figure().GetComponent<SkinAdapter>()->SkinData()[static_cast<std::size_t>(skin)]; }
    void EnterRoom0() {
        InstantiateRequiredObjects::Instance->InstantiateObjectsForScene();
        LoadNow(RoomList().front().SceneNames.front());
        runtime->Frame();
    }
};

// The first number is how many skins she owns, the other two are zero-based indices. A skin counts
// as owned when its index is below that number: with 2 owned, index 1 is worn, while with 1 owned,
// index 3 falls back to 0.
struct WornCase {
    const char* name;
    int owned;
    int chosen;
    int worn;
};

TEST_F(Skins, TheHeroineWearsTheChosenSkinInTheRoomWhenSheOwnsItElseTheFirst) {
    const WornCase cases[] = {{"bought and chosen", 2, 1, 1}, {"the last skin", 4, 3, 3}, {"chosen, not owned", 1, 3, 0},
                              {"no such skin", 4, 12, 0}, {"the first", 1, 0, 0}};
    for (const WornCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Both values are stored before the room is entered, because that is when her figure picks
        // its skin.
        PlayerData::SetNumberOfSkins(c.owned);
        PlayerData::SetSelectedSkinType(c.chosen);
        EnterRoom0();
        for (const char* slot : {"Tunic", "Hair", "Scarf", "Boots"}) EXPECT_EQ(ColorOf(slot), *Entry(c.worn).Material()->ColorFor(slot)) << slot;
        EXPECT_EQ(ColorOf("Hair", true), *Entry(c.worn).OutlineMaterial()->ColorFor("Hair"));
        // Her own skin is the same in every skin.
        EXPECT_EQ(ColorOf("Skin"), *Color::FromHex("#ffcf9e"));
        // Falling back to the first skin leaves the stored choice alone: with 1 owned and 3 chosen
        // she wears 0, and 3 stays stored.
        EXPECT_EQ(PlayerData::SelectedSkinType(), c.chosen) << "wearing it stores nothing";
        // The heroine is removed, a frame runs, and the static instance is cleared, so the next
        // case gets a new figure that reads the new choice.
        InstantiateRequiredObjects::Instance->DestroyInstantiatedObjectsOnscene();
        runtime->Frame();
        PlayerController::Instance = nullptr;
    }
}

TEST_F(Skins, AdaptingASkinWithoutAnEntryKeepsWhatSheWears) {
    PlayerData::SetNumberOfSkins(2);
    PlayerData::SetSelectedSkinType(1);
    EnterRoom0();
    SkinAdapter* adapter = Figure().GetComponent<SkinAdapter>();
    const Color tunic = ColorOf("Tunic");
    adapter->AdaptSkin(static_cast<Enumerations::CharacterSkins>(9));
    EXPECT_EQ(ColorOf("Tunic"), tunic);
    EXPECT_EQ(PlayerData::SelectedSkinType(), 1);
    // Adapting directly does not ask what she owns: index 2 is worn and stored although only 2
    // skins are owned. The ownership rule applies when a room is entered.
    adapter->AdaptSkin(Enumerations::CharacterSkins::SKIN_THREE);
    EXPECT_EQ(ColorOf("Tunic"), *Entry(2).Material()->ColorFor("Tunic"));
    EXPECT_EQ(PlayerData::SelectedSkinType(), 2);
}

TEST_F(Skins, TheShippedPetHolderHasABirdTaggedPetWithATriggerATrailAndThreeSpotsOrMore) {
    PlayerData::SetPetEnabled(1);
    // The holder is spawned on its own, without a room, since only the make-up of the shipped
    // template matters here.
    SceneObject* holder = Objects::Spawn(runtime->GetContent().FindTemplate("PetHolder"));
    ASSERT_NE(holder, nullptr);
    const FlyAroundMove* move = holder->GetComponent<FlyAroundMove>();
    ASSERT_NE(move, nullptr);
    const SceneObject* bird = move->Bird();
    ASSERT_NE(bird, nullptr);
    EXPECT_EQ(bird->Tag(), "Pet");
    const Collider* collider = bird->GetComponent<Collider>();
    ASSERT_NE(collider, nullptr);
    EXPECT_TRUE(collider->IsTrigger());
    EXPECT_NE(bird->GetComponentInChildren<TrailRenderer>(true), nullptr);
    // Three is the least number with which the bird can avoid both its current spot and the one it
    // just left.
    EXPECT_GE(holder->FindChild("Spots")->Children().size(), 3u);
    // Its pets in the catalogue's order: the enumeration's, each with a model.
    const auto& pets = holder->GetComponent<PetAdapter>()->PetData();
    ASSERT_EQ(pets.size(), 14u);
    for (std::size_t i = 0; i < pets.size(); ++i) {
        // Position and enumeration value must agree, because the stored pet type is used as an
        // index into this list. An entry out of place would show another pet than the one chosen.
        EXPECT_EQ(static_cast<int>(pets[i].PetType()), static_cast<int>(i));
        EXPECT_TRUE(pets[i].Pet()) << i;
    }
}

} // namespace
} // namespace vz::test
