// A trap hurts only where it is drawn: the survey of every trap's reach over its cycles
// against its danger marking, on small rooms that show each fault it names and on every
// shipped scene; and the marking's three phases.
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Physics.h"
#include "game/core/GameConfiguration.h"
#include "game/traps/TrapReachSurvey.h"
#include "game/traps/TrapRockStalker.h"
#include "game/traps/TrapZone.h"
#include "support/ShippedRoomsFixture.h"
#include "traps/TrapFixture.h"

#include <gmock/gmock.h>

#include <set>

namespace vz::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// A spike bed at `at` turned by `yaw`, whose 1.2 square hurts from the end of its shake
// until it is down again, with a marking `zone` wide (0: none). `stay` is its shake and
// each pause.
std::string MarkedSpike(const std::string& name, Vec3 at, float yaw, float zone, float stay = 0.5f) {
    const std::string marking =
        zone > 0.f ? fmt::format(R"(, "_zone": "{0}/Zone:TrapZone")", name) : std::string();
    const std::string child =
        zone > 0.f ? fmt::format(R"({{"name": "Zone", "components": [{{"type": "TrapZone"}},
            {{"type": "MeshRenderer", "primitive": "Plane", "size": [{0}, 0, {0}]}}]}},)", zone) : std::string();
    return fmt::format(R"({{"name": "{0}", "id": "{0}", "tag": "Trap", "layer": 10, "position": [{1}, {2}, {3}], "rotation": [0, {4}, 0],
        "components": [
        {{"type": "TrapSpike", "_collider": "{0}:BoxCollider", "_spikes": "{0}/Spikes", "_spikeAnimator": "{0}/Spikes:Animator"{5},
          "_stayDuration": {7}, "_showSpeed": 1, "_speedUpPos": 5, "_speedDownPos": 5, "_rotateSpikeSpeed": 90,
          "_spikesDownPos": [0, -0.5, 0], "_spikesMiddlePos": [0, -0.3, 0], "_spikesUpPos": [0, 0, 0]}},
        {{"type": "BoxCollider", "isTrigger": true, "size": [1.2, 1, 1.2], "center": [0, 0.5, 0]}}],
      "children": [{6}{{"name": "Spikes", "components": [{{"type": "Animator", "controller": "TestSpike"}}]}}]}})",
                       name, at.x, at.y, at.z, yaw, marking, child, stay);
}

class TrapReach : public TrapFixture {
protected:
    // An L-shaped path: P0 … P3 along +z, then P4, P5 along +x; the points in `zone` on the
    // trap-zone layer.
    void EnterCorner(const std::vector<std::string>& traps, const std::vector<int>& zone) {
        Heroine();
        std::vector<Vec3> points = {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}, {1, 0, 3}, {2, 0, 3}};
        RoomSpec room{.points = points, .extra = traps};
        std::string json = RoomJson(room);
        // The rooms' probe dealer is no trap a player meets.
        const std::string dealer = R"({"name": "Dealer", "components": [{"type": "ProbeTrap"}, {"type": "ProbeDealer"}]},)";
        json.erase(json.find(dealer), dealer.size());
        for (int i : zone) {
            const std::string from = fmt::format(R"("name": "P{}", "tag": "Path")", i);
            json.replace(json.find(from), from.size(), from + R"(, "layer": 6)");
        }
        content->AddScene("Corner", json);
        Enter("Corner");
    }
    std::vector<std::string> Survey(float warning = 0.f, float seconds = 8.f) {
        TrapReachSurvey survey(*runtime);
        survey.Watch(seconds);
        return survey.Faults(warning);
    }
};

TEST_F(TrapReach, ABedSquareToThePathOnACornerHurtsOnItsOwnPointOnly) {
    EnterCorner({MarkedSpike("Spike", {0, 0, 3}, 0.f, 1.2f)}, {3});
    EXPECT_THAT(Survey(), IsEmpty());
}

// Room 0's second scene as it was: the bed turned between the corner's two ways reaches
// the points on either side, where nothing is marked.
TEST_F(TrapReach, ABedTurnedOnACornerIsToldForThePointsItHurtsUnmarked) {
    EnterCorner({MarkedSpike("Spike", {0, 0, 3}, 45.f, 1.2f)}, {3});
    EXPECT_THAT(Survey(), ElementsAre("Spike hurts on P2, P4, which its marking leaves safe"));
}

TEST_F(TrapReach, MarkingsThatSayMoreOrLessThanTheTrapDoesAreTold) {
    // A marking wider than the reach, over points that are not in the zone either.
    EnterCorner({MarkedSpike("Wide", {0, 0, 1}, 0.f, 2.2f), MarkedSpike("Bare", {2, 0, 3}, 0.f, 0.f)}, {1, 5, 3});
    EXPECT_THAT(Survey(), ElementsAre("Wide marks P0, P2, where it never hurts", "Wide marks P0, P2, which is not on the trap-zone layer",
                                      "Bare has no danger marking on the ground", "Bare hurts on P5, which its marking leaves safe",
                                      "path points P3, P5 lie on the trap-zone layer under no trap's marking"));
}

TEST_F(TrapReach, AWarningTooShortOrAWatchTooShortForAWholeCycleIsTold) {
    EnterCorner({MarkedSpike("Spike", {0, 0, 3}, 0.f, 1.2f, 0.3f)}, {3});
    const auto faults = Survey(0.9f);
    ASSERT_EQ(faults.size(), 1u);
    // The rise to the middle stage (0.15 s at speed 1, less the last 0.05) and the 0.3 s shake.
    EXPECT_THAT(faults[0], HasSubstr("Spike warns for only 0.4"));
    EXPECT_THAT(Survey(0.f, 1.f), ElementsAre("Spike turned dangerous 1 time while watched: too few to tell its whole cycle"));
}

// The marking shows the trap's phase: dim while safe, blinking while it warns, red while
// it hurts; the phases come in that order, in step with the collider.
TEST_F(TrapReach, TheMarkingShowsSafeThenWarningThenDangerousInStepWithTheCollider) {
    EnterCorner({MarkedSpike("Spike", {0, 0, 3}, 0.f, 1.2f)}, {3});
    auto* trap = Object("Spike").GetComponent<TrapSpike>();
    TrapZone& zone = *trap->Zone();
    MeshRenderer& marking = *Object("Spike/Zone").GetComponent<MeshRenderer>();
    std::vector<std::string> phases{std::string(EnumName(zone.Shown()))};
    std::vector<Color> warningColours;
    for (int i = 0; i < 200; ++i) {
        runtime->Frame();
        EXPECT_EQ(zone.Shown(), trap->Phase());
        EXPECT_EQ(ColliderOf("Spike").Enabled(), zone.Shown() == TrapPhase::DANGEROUS) << i;
        if (zone.Shown() == TrapPhase::WARNING) warningColours.push_back(marking.GetColor());
        if (std::string(EnumName(zone.Shown())) != phases.back()) phases.emplace_back(EnumName(zone.Shown()));
    }
    EXPECT_THAT(std::vector<std::string>(phases.begin(), phases.begin() + 4), ElementsAre("SAFE", "WARNING", "DANGEROUS", "SAFE"));
    // It blinks: both its colours show while it warns.
    ASSERT_FALSE(warningColours.empty());
    EXPECT_NE(std::find_if(warningColours.begin(), warningColours.end(), [&](Color c) { return c != warningColours.front(); }),
              warningColours.end());
}

// The shipped scenes, each watched for several whole cycles of its traps in the layout its
// room plays: every trap hurts only on the points its marking covers, and warns long enough.
// A rock stalker goes its way once only, after she has woken it: she walks past its first
// point at her pace (invincible, as the others' cycles go on) and then stands at the start.
class ShippedTrapReach : public ShippedRooms {
protected:
    // The path points each kind means to hurt: three for the hunter and the sting trap, the
    // rock stalker's four along its roll, else its own point.
    static std::size_t PointsOf(const std::string& trap) {
        if (trap.rfind("Hunter", 0) == 0 || trap.rfind("Sting", 0) == 0) return 3;
        return trap == "Rock" ? 4 : 1;
    }
};

TEST_F(ShippedTrapReach, EveryShippedTrapHurtsOnlyWhereItIsMarkedAndWarnsLongEnough) {
    InstantiateRequiredObjects::Instance->InstantiateObjectsForScene();
    runtime->SetFrameClock(std::make_unique<SimulatedFrameClock>(kFrame));
    const auto rooms = RoomList();
    int traps = 0;
    std::set<std::string> kinds;
    for (std::size_t r = 0; r < rooms.size(); ++r) {
        PlayerData::SetCurrentRoom(static_cast<int>(r));
        for (const auto& scene : rooms[r].SceneNames) {
            SCOPED_TRACE(scene);
            LoadNow(scene);
            runtime->Frame();
            TrapReachSurvey survey(*runtime);
            survey.WakeOnceOnlyTraps(Her(), kRunSpeed);
            survey.Watch(24.f);
            // Room 0 teaches: its traps warn longer than the others'. Two whole cycles of
            // each trap but the rock stalker, which goes its way once.
            EXPECT_THAT(survey.Faults(r == 0 ? 1.2f : 0.9f, 0), IsEmpty());
            for (const TrapReachFinding& f : survey.Findings()) {
                EXPECT_EQ(f.reached.size(), PointsOf(f.trap)) << f.trap;   // on its own points
                if (f.trap != "Rock") {
                    EXPECT_GE(f.dangerousTimes, 3) << f.trap;
                }
                ++traps;
            }
            for (TrapController* t : runtime->FindAll<TrapController>()) kinds.insert(std::string(t->Type().name));
        }
    }
    EXPECT_GT(traps, 40);
    EXPECT_EQ(kinds.size(), 13u) << "every kind of trap stands in a shipped room";
}

} // namespace
} // namespace vz::test
