// The creatures' ways: the patrol order of the beetle and the burrower (back and forth,
// from the beginning again, one point), the bat's turns, the beetle's pauses and turning,
// the hidden points, and the burrower's legs underground and on the surface.
#include "game/traps/PoskokBodySc.h"
#include "game/traps/TrapBat.h"
#include "game/traps/TrapBeety.h"
#include "game/traps/TrapPoskok.h"
#include "tests/traps/CreatureFixture.h"

#include <gmock/gmock.h>
#include <set>
#include <glm/geometric.hpp>

namespace vz::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Patrol points off the path, where the creature never meets the heroine.
const Vec3 kA{3, 0, 2}, kB{5, 0, 4}, kC{3, 0, 6};

// A beetle or a burrower (`kind`: "Beetle" or "Burrower") walking `points` (of A, B, C),
// starting two units before A.
std::string Patrol(const std::string& kind, const std::string& points, bool fromBeginning, float pause = 0.2f) {
    const std::string holder = kind == "Beetle" ? "BeetleTrap" : "BurrowerTrap";
    const std::string trap = kind == "Beetle" ? "TrapBeety" : "TrapPoskok";
    std::vector<std::string> list;
    for (char p : points) list.push_back(fmt::format(R"({{"Position": "/Traps/Walker/{}", "PositionEnabled": true}})", p));
    return fmt::format(R"({{"template": "{0}", "name": "Walker", "set": {{
        "{1}": {{"position": [{3}, 0, 0]}},
        "{1}:{2}": {{"PositionsToCheckForMove": [{5}], "StartFromBeginning": {6}, "TimeForNextPosition": {7}, "MoveSpeed": 3}}}},
      "children": [{{"name": "A", "position": [{3}, 0, {4}]}}, {{"name": "B", "position": [{8}, 0, {9}]}},
                   {{"name": "C", "position": [{10}, 0, {11}]}}]}})",
                       holder, kind, trap, kA.x, kA.z, fmt::join(list, ", "), fromBeginning, pause, kB.x, kB.z, kC.x, kC.z);
}

class CreatureWalk : public CreatureFixture {
protected:
    // The points a walker arrives at, by name, until `count` arrivals (or 30 s).
    std::vector<std::string> Arrivals(const std::string& walker, int count) {
        auto& trap = Trap<TrapMovingOnGround>(walker);
        std::vector<std::string> out;
        float pauseBefore = trap.TimeForNextPositionPrivate;
        for (int f = 0; f < 1500 && static_cast<int>(out.size()) < count; ++f) {
            runtime->Frame();
            // An arrival sets the pause again.
            if (trap.TimeForNextPositionPrivate > pauseBefore) {
                const Vec3 at = trap.Object().Position();
                const char* nearest = glm::distance(at, kA) < 0.2f ? "A" : glm::distance(at, kB) < 0.2f ? "B"
                                    : glm::distance(at, kC) < 0.2f ? "C" : "?";
                out.emplace_back(nearest);
            }
            pauseBefore = trap.TimeForNextPositionPrivate;
        }
        return out;
    }
};

// Back and forth visits the end points once a pass; from the beginning starts again at the
// first; a single point keeps the creature on it, pausing, in both orders.
TEST_F(CreatureWalk, ThePatrolGoesBackAndForthOrFromTheBeginningAndStaysOnASinglePoint) {
    struct Case {
        const char* kind;
        const char* points;
        bool fromBeginning;
        std::vector<std::string> visits;
    };
    const Case cases[] = {
        {"Beetle", "ABC", false, {"A", "B", "C", "B", "A", "B", "C", "B"}},
        {"Beetle", "ABC", true, {"A", "B", "C", "A", "B", "C", "A", "B"}},
        {"Beetle", "AB", false, {"A", "B", "A", "B", "A"}},
        {"Beetle", "A", false, {"A", "A", "A", "A"}},
        {"Beetle", "A", true, {"A", "A", "A", "A"}},
        {"Burrower", "ABC", false, {"A", "B", "C", "B", "A", "B", "C"}},
        {"Burrower", "ABC", true, {"A", "B", "C", "A", "B", "C", "A"}},
        {"Burrower", "A", false, {"A", "A", "A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", c.kind, c.points, c.fromBeginning ? "from the beginning" : "back and forth"));
        TearDown();
        SetUp();
        AddRoom("Walk", {Patrol(c.kind, c.points, c.fromBeginning)});
        EnterScene("Walk");
        const std::string walker = std::string("Traps/Walker/") + c.kind;
        EXPECT_THAT(Arrivals(walker, static_cast<int>(c.visits.size())), ElementsAreArray(c.visits));
        if (std::string(c.points) == "A") {
            EXPECT_EQ(Trap<TrapMovingOnGround>(walker).IndexForNextPosition, 0);
            EXPECT_LT(glm::distance(At(walker), kA), TrapMovingOnGround::kArrival);
        }
    }
}

// The order itself, for every length: the index after each arrival.
TEST_F(CreatureWalk, TheIndexAfterEachArrivalFollowsThePatrolOrderForEveryLength) {
    AddRoom("Walk", {Patrol("Beetle", "ABC", false)});
    EnterScene("Walk");
    auto& trap = Trap<TrapMovingOnGround>("Traps/Walker/Beetle");
    trap.SetEnabled(false);   // driven by hand here
    struct Case {
        int count;
        bool fromBeginning;
        std::vector<int> indices;
    };
    const Case cases[] = {
        {1, false, {0, 0, 0, 0}},          {1, true, {0, 0, 0, 0}},
        {2, false, {1, 0, 1, 0}},          {2, true, {1, 0, 1, 0}},
        {3, false, {1, 2, 1, 0, 1, 2, 1}}, {3, true, {1, 2, 0, 1, 2, 0}},
        {4, false, {1, 2, 3, 2, 1, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} points, {}", c.count, c.fromBeginning ? "from the beginning" : "back and forth"));
        trap.PositionsToMove.assign(static_cast<std::size_t>(c.count), Vec3(0.f));
        trap.StartFromBeginning = c.fromBeginning;
        trap.IndexForNextPosition = 0;
        trap.ReachTheEnd = false;
        std::vector<int> seen;
        for (std::size_t i = 0; i < c.indices.size(); ++i) {
            trap.AdvanceIndex();
            seen.push_back(trap.IndexForNextPosition);
        }
        EXPECT_EQ(seen, c.indices);
    }
}

// Within 0.1 of the end it flies to, the bat turns round at once and faces the other end.
TEST_F(CreatureWalk, TheBatTurnsRoundWithinATenthOfEachEndAndFacesTheOtherAtOnce) {
    AddRoom("Bat", {R"({"template": "BatTrap", "name": "Bat1", "set": {"Bat": {"position": [3, 1.05, 2]},
        "Bat:TrapBat": {"_distanceToMove": 3, "_startDirection": "UP", "MoveSpeed": 1}}})"});
    EnterScene("Bat");
    auto& bat = Trap<TrapBat>("Traps/Bat1/Bat");
    SceneObject& o = bat.Object();
    EXPECT_EQ(bat.StartPosition(), Vec3(3, 1.05f, 2));
    EXPECT_LT(glm::distance(bat.EndPosition(), Vec3(3, 1.05f, 5)), 1e-5f);
    EXPECT_EQ(bat.MovingPosition(), bat.EndPosition());
    int turns = 0;
    Vec3 target = bat.MovingPosition();
    float before = glm::distance(o.Position(), target);
    for (int f = 0; f < 800; ++f) {
        runtime->Frame();
        const float now = glm::distance(o.Position(), target);
        if (bat.MovingPosition() != target) {
            ++turns;
            EXPECT_LE(now, TrapFlying::kTurnDistance + 1e-5f) << "turn " << turns << " at " << o.Position().z << " for " << target.z;
            EXPECT_GT(before, TrapFlying::kTurnDistance) << "turn " << turns;
            const Vec3 toNew = glm::normalize(bat.MovingPosition() - o.Position());
            EXPECT_GT(glm::dot(o.Forward(), toNew), 0.999f) << "turn " << turns;
            target = bat.MovingPosition();
        }
        before = glm::distance(o.Position(), target);
        EXPECT_GE(o.Position().z, 2.f - 1e-4f);
        EXPECT_LE(o.Position().z, 5.f + 1e-4f);
    }
    EXPECT_GE(turns, 4);
}

// Each start direction turns the bat in its parent's space before it sets off.
TEST_F(CreatureWalk, TheBatsStartDirectionSetsItsHeadingAndItsFarEnd) {
    struct Case {
        const char* direction;
        float yaw;
        Vec3 end;
    };
    const Case cases[] = {{"UP", 0, {3, 1.05f, 4}}, {"DOWN", 180, {3, 1.05f, 0}}, {"RIGHT", 90, {5, 1.05f, 2}}, {"LEFT", 270, {1, 1.05f, 2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        TearDown();
        SetUp();
        AddRoom("Bat", {fmt::format(R"({{"template": "BatTrap", "name": "Bat1", "set": {{"Bat": {{"position": [3, 1.05, 2], "rotation": [0, 33, 0]}},
            "Bat:TrapBat": {{"_distanceToMove": 2, "_startDirection": "{}", "MoveSpeed": 0}}}}}})", c.direction)});
        EnterScene("Bat");
        auto& bat = Trap<TrapBat>("Traps/Bat1/Bat");
        EXPECT_NEAR(bat.Object().LocalEulerAngles().y, c.yaw, 1e-3f);
        EXPECT_LT(glm::distance(bat.EndPosition(), c.end), 1e-4f);
    }
}

// The beetle stands `TimeForNextPosition` at each point, its legs still, then walks on,
// turning towards the next point by at most its turning speed.
TEST_F(CreatureWalk, TheBeetlePausesAtEachPointAndTurnsAtItsOwnPace) {
    AddRoom("Walk", {Patrol("Beetle", "AB", false, 0.5f)});
    EnterScene("Walk");
    auto& beetle = Trap<TrapBeety>("Traps/Walker/Beetle");
    beetle.RotationSpeed = 90.f;
    Animator& legs = *beetle.GetComponent<Animator>();
    int pauses = 0;
    for (int f = 0; f < 1500 && pauses < 3; ++f) {
        const Quat before = beetle.Object().Rotation();
        runtime->Frame();
        EXPECT_LE(AngleBetween(before, beetle.Object().Rotation()), 90.f * kFrame + 0.01f);
        if (legs.GetBool("Walk")) continue;
        // Arrived: it holds still for the pause, then walks in the frame the pause runs out.
        ++pauses;
        const Vec3 at = beetle.Object().Position();
        int still = 0;
        while (still < 100) {
            runtime->Frame();
            ++still;
            if (legs.GetBool("Walk")) break;
            EXPECT_EQ(beetle.Object().Position(), at);
        }
        EXPECT_EQ(still, 25) << "pause " << pauses;   // 0.5 s of 0.02 s frames, walking again in the 25th
    }
    EXPECT_EQ(pauses, 3);
}

// A patrol point switched off is hidden as the room starts and never walked to.
TEST_F(CreatureWalk, DisabledPatrolPointsAreHiddenAtTheStartAndNeverVisited) {
    transcript.Clear();
    EnterScene("Creatures_Beetle");
    SceneObject& spare = Object("Traps/Beetle1/Spare");
    EXPECT_FALSE(spare.ActiveSelf());
    auto& beetle = Trap<TrapBeety>("Traps/Beetle1/Beetle");
    ASSERT_EQ(beetle.PositionsToMove.size(), 2u);
    EXPECT_EQ(beetle.PositionsToMove[0], At("Traps/Beetle1/Points/A"));
    EXPECT_EQ(beetle.PositionsToMove[1], At("Traps/Beetle1/Points/B"));
    for (int f = 0; f < 600; ++f) {
        runtime->Frame();
        EXPECT_GT(glm::distance(beetle.Object().Position(), spare.Position()), 1.f);
    }
    EXPECT_THAT(Played(), ::testing::Contains("Beety"));
}

// Underground to P0, on the surface to P1, underground to P2, on the surface to P3, and on
// the way back by the parity of the next point; a hole at every point, a puff at every
// coming up and dive, the body shrunk away while underground.
TEST_F(CreatureWalk, TheBurrowerGoesUndergroundToEvenPointsAndOnTheSurfaceToOddOnes) {
    AddRoom("Dig", {R"({"template": "BurrowerTrap", "name": "Dig", "set": {"Burrower": {"position": [4, 0, 0]},
        "Points/P0": {"position": [4, 0, 2]}, "Points/P1": {"position": [6, 0, 3]}, "Points/P2": {"position": [4, 0, 5]},
        "Points/P3": {"position": [6, 0, 7]}, "Burrower:TrapPoskok": {"TimeForNextPosition": 0.3}}})"});
    EnterScene("Dig");
    auto& burrower = Trap<TrapPoskok>("Traps/Dig/Burrower");
    SceneObject& body = Object("Traps/Dig/Burrower/Body");
    Animator& shrink = *body.GetComponent<Animator>();
    ASSERT_EQ(Count("BurrowerHole"), 4);
    for (SceneObject* hole : runtime->Roots(false)) {
        if (hole->Name() != "BurrowerHole") continue;
        EXPECT_NE(std::find(burrower.PositionsToMove.begin(), burrower.PositionsToMove.end(), hole->Position()),
                  burrower.PositionsToMove.end());
    }
    EXPECT_FALSE(body.ActiveSelf());   // hidden until it first comes up
    EXPECT_FALSE(burrower.GetCollider()->Enabled());

    // Each leg: the point it went to and whether it travelled on the surface.
    std::vector<std::string> legs;
    std::set<bool> biting;   // the collider's states while it walked this leg
    float pauseBefore = burrower.TimeForNextPositionPrivate;
    for (int f = 0; f < 3000 && legs.size() < 8; ++f) {
        const int target = burrower.IndexForNextPosition;
        runtime->Frame();
        if (burrower.GetComponent<Animator>()->GetBool("Walk")) biting.insert(burrower.GetCollider()->Enabled());
        if (burrower.TimeForNextPositionPrivate > pauseBefore) {
            EXPECT_EQ(biting.size(), 1u) << "a leg is travelled wholly underground or wholly on the surface";
            legs.push_back(fmt::format("P{} {}", target, biting.contains(true) ? "surface" : "underground"));
            biting.clear();
            // The arrival: a puff, the body grown or shrunk and the collider switched for the next leg.
            const bool up = burrower.IndexForNextPosition % 2 == 1;
            EXPECT_EQ(Count("Puff"), 1) << legs.back();
            EXPECT_EQ(shrink.GetBool("Shrink"), !up) << legs.back();
            EXPECT_EQ(burrower.GetCollider()->Enabled(), up) << legs.back();
            EXPECT_EQ(burrower.Surfaced(), up) << legs.back();
            if (up) {
                EXPECT_TRUE(body.ActiveSelf()) << legs.back();
            }
        }
        pauseBefore = burrower.TimeForNextPositionPrivate;
    }
    EXPECT_THAT(legs, ElementsAre("P0 underground", "P1 surface", "P2 underground", "P3 surface", "P2 underground",
                                  "P1 surface", "P0 underground", "P1 surface"));
    EXPECT_NE(body.GetComponent<PoskokBodySc>()->Burrower(), nullptr);
}

} // namespace
} // namespace vz::test
