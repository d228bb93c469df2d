// Room coins: the layout of runs and gaps off the trap zones, the cap, the same coins on a
// retry, the room's count across won and lost scenes, clusters for the pet, and pick-ups
// that pay once however many colliders enter.
#include "engine/physics/Collider.h"
#include "game/player/Coin.h"
#include "game/player/CoinCluster.h"
#include "game/player/CoinManager.h"
#include "support/RoomFixture.h"

#include <gmock/gmock.h>

#include <cmath>
#include <set>

namespace vz::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

struct Layout {
    int runMin = 3, runMax = 4;   // runs of exactly 3
    int gapMin = 2, gapMax = 3;   // gaps of exactly 2
    int capMin = 50, capMax = 51;
};

// Writes the cluster positions the coin manager hands the pet.
class ClusterEvents {
public:
    ClusterEvents() { InGameEvents::CoinClusterPositions.Add<&ClusterEvents::On>(this); }
    ~ClusterEvents() { InGameEvents::CoinClusterPositions.Remove<&ClusterEvents::On>(this); }
    ClusterEvents(const ClusterEvents&) = delete;
    ClusterEvents& operator=(const ClusterEvents&) = delete;
    std::vector<std::vector<Vec3>> raised;

private:
    void On(const std::vector<Vec3>& positions) { raised.push_back(positions); }
};

class Coins : public RoomFixture {
protected:
    void SetUp() override {
        RoomFixture::SetUp();
        CoinManager::Instance = nullptr;
        content->AddTemplate("TestCoin", R"({"name": "Coin", "id": "c", "components": [
            {"type": "Coin", "_childToRotate": "c/Spin", "_rotationSpeed": 90},
            {"type": "SphereCollider", "isTrigger": true, "radius": 0.3, "center": [0, 0.5, 0]}],
            "children": [{"name": "Spin"}]})");
        content->AddTemplate("TestCluster", R"({"name": "Cluster", "components": [{"type": "CoinCluster"},
            {"type": "SphereCollider", "isTrigger": true, "radius": 0.3, "center": [0, 0.5, 0]}]})");
        content->AddTemplate("PuffEffect", R"({"name": "PuffEffect", "components": [{"type": "ParticleEffect", "burst": 2, "count": 0,
            "duration": 0.1, "lifetime": 0.2, "endAction": "Deactivate"}]})");
        content->AddTemplate("CoinClusterCollectedEffect", R"({"name": "CoinClusterCollectedEffect", "components": [
            {"type": "ParticleEffect", "burst": 2, "count": 0, "duration": 0.1, "lifetime": 0.2, "endAction": "Destroy"}]})");
        content->AddScene("Boot", R"({"objects": [{"name": "Services", "components": [
            {"type": "InstantiateRequiredObjects", "_listForInstantiateObjectsInScene":
              ["PlayerControlManager", "PathManager", "CheckPointsManager", "CoinManager"]},
            {"type": "PoolManager", "_pools": [{"Name": "Footstep", "Template": "Footstep", "Size": 4},
                                               {"Name": "PuffEffect", "Template": "PuffEffect", "Size": 2}]},
            {"type": "ParticleManager", "_effects": ["PlayerHit", "CoinClusterCollectedEffect"]},
            {"type": "GameControlManager", "_gameControls": [{"_gameMode": "REGULAR", "_gameControl": "GameControl", "keepAcrossScenes": true}]}]}]})");
        SetLayout({});
        Heroine();
    }
    void TearDown() override {
        RoomFixture::TearDown();
        CoinManager::Instance = nullptr;
    }
    void SetLayout(const Layout& l) {
        content->AddTemplate("CoinManager", fmt::format(R"({{"name": "CoinManager", "components": [{{"type": "CoinManager",
            "_coin": "TestCoin", "_coinCluster": "TestCluster", "_minCoins": {}, "_maxCoins": {}, "_cantSetCoinsMin": {},
            "_cantSetCoinsMax": {}, "_minCoinsOnScene": {}, "_maxCoinsOnScene": {}, "_clusterDistance": 1}}]}})",
                                                        l.runMin, l.runMax, l.gapMin, l.gapMax, l.capMin, l.capMax));
    }
    // A straight path of `count` points along +z; the points in `traps` lie in a trap zone.
    static RoomSpec Path(int count, const std::set<int>& traps = {}, std::vector<Vec3> checkpoints = {}) {
        RoomSpec spec{.points = {}, .checkpoints = std::move(checkpoints)};
        for (int i = 0; i < count; ++i)
            spec.extra.push_back(fmt::format(R"({{"name": "P{}", "tag": "Path", "layer": {}, "position": [0, 0, {}]}})", i,
                                             traps.count(i) ? 6 : 0, i));
        return spec;
    }
    CoinManager& Manager() { return *CoinManager::Instance; }
    // The path indices (z on the straight path) that hold a live coin, in order.
    std::vector<int> CoinIndices() {
        std::vector<int> out;
        for (Coin* c : Objects::FindAll<Coin>()) out.push_back(static_cast<int>(std::lround(c->Object().Position().z)));
        std::sort(out.begin(), out.end());
        return out;
    }
    int Clusters() { return static_cast<int>(Objects::FindAll<CoinCluster>().size()); }
    // Puts a "Player"- or "Pet"-tagged probe collider at `at`; it meets what lies there at the next step.
    void Probe(const std::string& tag, Vec3 at) {
        SceneObject* o = runtime->CreateObject("Probe");
        o->SetTag(tag);
        o->SetPosition(at);
        auto* sphere = o->AddComponent<SphereCollider>();
        sphere->SetRadius(0.2f);
        sphere->SetCenter(Vec3(0, 0.5f, 0));
    }
};

struct LayoutCase {
    const char* name;
    int points;
    std::set<int> traps;
    Layout layout;
    std::vector<int> coins;
};

TEST_F(Coins, RunsAndGapsLeaveTheTrapZonesAndTheirNeighboursAndTheCapCuts) {
    const LayoutCase cases[] = {
        // Runs of 3, gaps of 2: 1–3, gap 4–5, 6–8, gap 9–10; 11's run is still open at the end.
        {"no traps", 12, {}, {}, {1, 2, 3, 6, 7, 8}},
        // The run before a trap is kept when it is whole; the points beside the trap (4, 6)
        // get nothing, and a gap started before the trap goes on after it.
        {"trap at 5", 12, {5}, {}, {1, 2, 3, 9, 10, 11}},
        // A run cut short of 3 by a trap at 3 is dropped.
        {"short run cut", 12, {3}, {}, {5, 6, 7}},
        {"cap of 4", 12, {}, {.capMin = 4, .capMax = 5}, {1, 2, 3, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        SetLayout(c.layout);
        Room("Room", Path(c.points, c.traps));
        Enter("Room");
        EXPECT_EQ(CoinIndices(), c.coins);
        TearDown();
    }
}

TEST_F(Coins, NoPointBesideATrapEverGetsACoinAndEveryKeptRunIsLongEnough) {
    const std::set<int> traps = {6, 13, 14, 21, 27, 33};
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        SetUp();
        Random::Seed(seed);
        SetLayout({.runMin = 2, .runMax = 5, .gapMin = 1, .gapMax = 4});
        Room("Room", Path(40, traps));
        Enter("Room");
        const std::vector<int> coins = CoinIndices();
        EXPECT_FALSE(coins.empty());
        for (int i : coins) EXPECT_FALSE(traps.count(i) || traps.count(i - 1) || traps.count(i + 1)) << "coin on " << i;
        // Runs never touch (a gap or a trap's neighbour lies between): each group of
        // neighbouring coins is one run of 2 to 4 points.
        for (std::size_t start = 0; start < coins.size();) {
            std::size_t end = start;
            while (end + 1 < coins.size() && coins[end + 1] == coins[end] + 1) ++end;
            EXPECT_GE(end - start + 1, 2u) << "run from " << coins[start];
            EXPECT_LE(end - start + 1, 4u) << "run from " << coins[start];
            start = end + 1;
        }
        TearDown();
    }
}

TEST_F(Coins, ARetryGivesTheSameCoinsBackAndTakesBackThoseOfTheLostScene) {
    Room("Room", Path(12));
    Room("Next", Path(12));
    Enter("Room");
    ASSERT_THAT(CoinIndices(), ElementsAre(1, 2, 3, 6, 7, 8));
    Her().SetPosition(Vec3(0, 0, 2));
    Frames(2);
    EXPECT_EQ(Manager().CoinsAmount(), 10);
    EXPECT_THAT(CoinIndices(), ElementsAre(1, 3, 6, 7, 8));
    // Lost: the defeat screen takes the scene's coins back, the retry loads it again.
    Manager().SetPlayerCoinsPerLevel();
    Reload("Room");
    EXPECT_EQ(Manager().CoinsAmount(), 0);
    EXPECT_THAT(CoinIndices(), ElementsAre(1, 2, 3, 6, 7, 8));
    // Won with two coins: kept for the next scene.
    Her().SetPosition(Vec3(0, 0, 6));
    Frames(2);
    Her().SetPosition(Vec3(0, 0, 7));
    Frames(2);
    Manager().SetCoinsPerLevel();
    Reload("Next");
    EXPECT_EQ(Manager().CoinsThisRoom(), 20);
    Her().SetPosition(Vec3(0, 0, 1));
    Frames(2);
    EXPECT_EQ(Manager().CoinsAmount(), 30);
    // Lost in the next scene: back to what the won scene kept.
    Manager().SetPlayerCoinsPerLevel();
    EXPECT_EQ(Manager().CoinsAmount(), 20);
    EXPECT_EQ(Manager().CoinsThisRoom(), 20);
}

TEST_F(Coins, ACoinOrAClusterPaysOnceWhenTwoCollidersEnterInOneStep) {
    PlayerData::SetPetEnabled(1);
    Room("Room", Path(12, {}, {Vec3(0, 0, 2), Vec3(0, 0, 5), Vec3(0, 0, 9)}));
    Enter("Room");
    ASSERT_EQ(Clusters(), 2);
    Probe("Player", Vec3(0, 0, 6));
    Probe("Player", Vec3(0, 0, 6.05f));
    Frames(2);
    EXPECT_EQ(Manager().CoinsAmount(), CoinManager::CoinValue);
    EXPECT_THAT(CoinIndices(), ElementsAre(1, 2, 3, 7, 8));
    const Vec3 cluster = Manager().ClusterPositions().front();
    Probe("Pet", cluster);
    Probe("Pet", cluster + Vec3(0.05f, 0, 0));
    Frames(2);
    EXPECT_EQ(Manager().CoinsAmount(), CoinManager::CoinValue + CoinManager::ClusterValue);
    EXPECT_EQ(Clusters(), 1);
    // A pet passing a coin, or the heroine a cluster, picks up nothing.
    Probe("Pet", Vec3(0, 0, 7));
    Probe("Player", Manager().ClusterPositions().back());
    Frames(2);
    EXPECT_EQ(Manager().CoinsAmount(), CoinManager::CoinValue + CoinManager::ClusterValue);
}

TEST_F(Coins, ClustersGoBesideEveryCheckpointButTheLastOnlyWithAPet) {
    const std::vector<Vec3> checkpoints = {Vec3(0, 0, 2), Vec3(0, 0, 5), Vec3(0, 0, 9)};
    for (int pet : {0, 1}) {
        SCOPED_TRACE(pet);
        SetUp();
        ClusterEvents events;
        PlayerData::SetPetEnabled(pet);
        Room("Room", Path(12, {}, checkpoints));
        Enter("Room");
        if (pet == 0) {
            EXPECT_EQ(Clusters(), 0);
            EXPECT_TRUE(events.raised.empty());
        } else {
            ASSERT_EQ(events.raised.size(), 1u);
            const auto& at = events.raised.front();
            ASSERT_EQ(at.size(), 2u);
            EXPECT_EQ(Clusters(), 2);
            for (std::size_t k = 0; k < at.size(); ++k) {
                // Beside its checkpoint, never on the path (the ±z candidates lie on it).
                EXPECT_FLOAT_EQ(std::abs(at[k].x), 1.f);
                EXPECT_FLOAT_EQ(at[k].z, checkpoints[k].z);
            }
        }
        TearDown();
    }
}

TEST_F(Coins, FewerThanThreeCheckpointsOnThePathGiveNoClusters) {
    ClusterEvents events;
    PlayerData::SetPetEnabled(1);
    // The third checkpoint lies on no path point: it is left out, and two are too few.
    Room("Room", Path(12, {}, {Vec3(0, 0, 2), Vec3(0, 0, 5), Vec3(3, 0, 9)}));
    Enter("Room");
    EXPECT_EQ(Clusters(), 0);
    EXPECT_TRUE(events.raised.empty());
    EXPECT_TRUE(log.Contains("lie on no path point"));
}

} // namespace
} // namespace vz::test
