// The shipped rooms keep the scene-data rules the walk and the coin placement rely on,
// in the layout variant their room plays: start at the origin, each next point strictly
// the nearest, checkpoints on path points, traps on the trap layer, an exit only the
// heroine opens, a room camera, coins, and a relic chest whose opening passes the room.
#include "engine/camera/Camera.h"
#include "engine/content/Content.h"
#include "engine/physics/Physics.h"
#include "game/core/CheckPointsManager.h"
#include "game/core/ScenesInGames.h"
#include "game/menu/relics/Relic.h"
#include "game/player/Coin.h"
#include "game/player/CoinManager.h"
#include "game/player/NextLevel.h"
#include "game/player/PathManager.h"
#include "game/player/StartPath.h"
#include "game/traps/TrapSpear.h"
#include "support/ShippedRoomsFixture.h"

#include <gmock/gmock.h>

#include <limits>
#include <set>

namespace vz::test {
namespace {

struct Passed {
    int count = 0;
    void On() { ++count; }
};

TEST_F(ShippedRooms, TheRoomListHas33RoomsOfThreeScenesOneARelicAndAShuffleOfTenWholePasses) {
    using Enumerations::Chapters;
    const auto& rooms = RoomList();
    ASSERT_EQ(rooms.size(), 33u);
    std::vector<Chapters> chapters;
    std::set<Enumerations::RelicType> relics;
    for (const auto& r : rooms) {
        chapters.push_back(r.Chapter);
        relics.insert(r.ProgresBarImage);
        EXPECT_EQ(r.SceneNames.size(), 3u);   // one relic piece per scene on the victory screen
        for (const auto& s : r.SceneNames) {
            EXPECT_TRUE(runtime->GetContent().HasScene(s)) << s;
            EXPECT_GE(runtime->GetContent().BuildIndexOf(s), 0) << s;
            EXPECT_NE(s, "Jungle01");
        }
    }
    EXPECT_EQ(relics.size(), 33u) << "each room its own relic";
    // Room 0 and eleven more in the jungle, then eleven desert and ten snow rooms.
    std::vector<Chapters> expected(12, Chapters::JUNGLE);
    expected.insert(expected.end(), 11, Chapters::DESERT);
    expected.insert(expected.end(), 10, Chapters::SNOW);
    EXPECT_EQ(chapters, expected);
    EXPECT_NE(rooms.back().ConfigurationPathType, Enumerations::ConfigurationPathType::PATH_0);
    // Rooms 1 to 32 in a jungle–desert–snow pattern: ten passes of three.
    EXPECT_EQ(ScenesInGames::Instance->ShuffledScenesToPlay().size(), 30u);
}

TEST_F(ShippedRooms, EverySceneKeepsTheSceneDataRulesInItsRoomsLayout) {
    InstantiateRequiredObjects::Instance->InstantiateObjectsForScene();
    const int exitLayer = Physics::NameToLayer("Exit"), playerLayer = Physics::NameToLayer("Player"),
              trapLayer = Physics::NameToLayer("Trap");
    ASSERT_GE(exitLayer, 0);
    ASSERT_GE(playerLayer, 0);
    ASSERT_GE(trapLayer, 0);
    EXPECT_EQ(Physics::NameToLayer("TrapZone"), 6);
    EXPECT_EQ(Physics::NameToLayer("Wall"), 8);
    for (int layer = 0; layer < 32; ++layer) EXPECT_EQ(Physics::LayersCollide(exitLayer, layer), layer == playerLayer) << layer;

    std::vector<int> trapsPerRoom;
    const auto rooms = RoomList();
    for (std::size_t r = 0; r < rooms.size(); ++r) {
        PlayerData::SetCurrentRoom(static_cast<int>(r));   // the layout variant follows the current room
        int traps = 0;
        for (const auto& scene : rooms[r].SceneNames) {
            SCOPED_TRACE(scene);
            log.Clear();
            LoadNow(scene);
            runtime->Frame();
            EXPECT_EQ(log.CountAtLeast(LogLevel::Warning), 0) << log.Lines().front().text;

            auto starts = runtime->FindAll<StartPath>();
            ASSERT_EQ(starts.size(), 1u);
            EXPECT_EQ(starts[0]->Object().Position(), Vec3(0.f));
            const auto& points = runtime->FindFirst<PathManager>()->PathToMove();
            EXPECT_GE(points.size(), 20u);
            const auto& ordered = Path().AllPathsByOrder();
            ASSERT_EQ(ordered.size(), points.size());
            EXPECT_EQ(ordered[0], Vec3(0.f));
            for (std::size_t i = 0; i < ordered.size(); ++i) {
                for (std::size_t j = i + 1; j < ordered.size(); ++j) EXPECT_GT(glm::distance(ordered[i], ordered[j]), 0.2f);
                if (i + 2 > ordered.size()) continue;
                const float next = glm::distance(ordered[i], ordered[i + 1]);
                float other = std::numeric_limits<float>::infinity();
                for (std::size_t j = i + 2; j < ordered.size(); ++j) other = std::min(other, glm::distance(ordered[i], ordered[j]));
                EXPECT_LT(next + 0.2f, other) << "after point " << i;   // strictly the nearest, with room to spare
            }
            const auto& checkpoints = runtime->FindFirst<CheckPointsManager>()->CheckpointToMove();
            EXPECT_GE(checkpoints.size(), 3u);
            EXPECT_EQ(Path().PositionsToMoveIfIsHit().size(), checkpoints.size());
            for (const Vec3& c : Path().PositionsToMoveIfIsHit()) {
                bool onPoint = false;
                for (std::size_t i = 1; i + 1 < ordered.size(); ++i) onPoint = onPoint || glm::distance(c, ordered[i]) < 1e-4f;
                EXPECT_TRUE(onPoint) << c.x << " " << c.z;
            }
            auto exits = runtime->FindAll<NextLevel>();
            ASSERT_EQ(exits.size(), 1u);
            EXPECT_EQ(exits[0]->Object().Layer(), exitLayer);
            auto trapList = runtime->FindAll<TrapController>();
            EXPECT_GE(trapList.size(), 1u);
            for (TrapController* t : trapList) EXPECT_EQ(t->Object().Layer(), trapLayer) << t->Object().Name();
            // A spear thrusts across the way she walks; where the path turns its thrust runs
            // along the turn's other leg, over the next point (room 0 included).
            for (TrapSpear* spear : runtime->FindAll<TrapSpear>()) {
                for (std::size_t i = 1; i + 1 < ordered.size(); ++i) {
                    if (glm::distance(spear->Object().Position(), ordered[i]) >= 1e-4f) continue;
                    const Vec3 in = ordered[i] - ordered[i - 1], out = ordered[i + 1] - ordered[i];
                    EXPECT_LT(glm::distance(in, out), 1e-4f) << spear->Object().Name() << " stands where the path turns, at " << i;
                }
            }
            traps += static_cast<int>(trapList.size());
            Camera* camera = Camera::Main();
            ASSERT_NE(camera, nullptr);
            EXPECT_TRUE(camera->Object().CompareTag("MainCamera"));
            EXPECT_GT(glm::dot(camera->Object().Forward(), Vec3(0, 0, 1)), 0.3f);   // looking along the path
            EXPECT_LT(camera->Object().Forward().y, -0.3f);                          // from above
            EXPECT_EQ(Position(), Vec3(0.f));

            // Coins off the trap zones and their neighbours.
            EXPECT_GE(runtime->FindAll<Coin>().size(), 3u);
            std::vector<bool> trapZone(ordered.size(), false);
            for (SceneObject* p : runtime->FindAllWithTag("Path"))
                for (std::size_t i = 0; i < ordered.size(); ++i)
                    if (glm::distance(p->Position(), ordered[i]) < 1e-4f) trapZone[i] = p->Layer() == 6;
            for (const Vec3& c : CoinManager::Instance->CoinPositions())
                for (std::size_t i = 1; i + 1 < ordered.size(); ++i) {
                    if (glm::distance(c, ordered[i]) >= 1e-4f) continue;
                    EXPECT_FALSE(trapZone[i - 1] || trapZone[i] || trapZone[i + 1]) << "coin beside a trap at " << i;
                }
            // The chest: the scene's win opens it, its opening passes the room once.
            ASSERT_EQ(runtime->FindAll<Relic>().size(), 1u);
            Passed passed;
            InGameEvents::RoomPassed.Add<&Passed::On>(&passed);
            InGameEvents::OnReachNextlevel();
            runtime->RunFrames(180);
            InGameEvents::RoomPassed.Remove<&Passed::On>(&passed);
            EXPECT_EQ(passed.count, 1);
        }
        trapsPerRoom.push_back(traps);
    }
    // The rooms grow harder along the list (docs/curve.md measures it): every chapter ends with
    // more traps than it begins with, and begins with fewer than the chapter before it ends.
    std::size_t first = 0;
    for (std::size_t r = 1; r <= trapsPerRoom.size(); ++r) {
        if (r < trapsPerRoom.size() && rooms[r].Chapter == rooms[first].Chapter) continue;
        EXPECT_GT(trapsPerRoom[r - 1], trapsPerRoom[first]) << "the chapter of rooms " << first << " to " << r - 1;
        if (first > 0) {
            EXPECT_LT(trapsPerRoom[first], trapsPerRoom[first - 1]) << "room " << first << " begins a chapter";
        }
        first = r;
    }
    EXPECT_GT(trapsPerRoom.back(), trapsPerRoom.front());
}

} // namespace
} // namespace vz::test
