// Each new kind in its own small room (tests/fixtures/traps), held to the rules every trap
// keeps: it hurts only on the points its marking covers and warns long enough first, it
// stops where it is for good when the heroine dies or the puzzle opens (its shots in flight
// fly on), and a heroine standing in it hears it, is hit and dies.
#include "engine/effects/LineRenderer.h"
#include "game/traps/TrapReachSurvey.h"
#include "tests/traps/TrapKindsFixture.h"

#include <gmock/gmock.h>

#include <map>

namespace vz::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class EachKind : public TrapKinds {
protected:
    // The pose of every part of the trap, by path.
    std::map<std::string, std::pair<Vec3, Quat>> Poses(const std::string& trap) {
        std::map<std::string, std::pair<Vec3, Quat>> out;
        std::vector<SceneObject*> todo{&Object(trap)};
        while (!todo.empty()) {
            SceneObject* o = todo.back();
            todo.pop_back();
            out[o->PathName()] = {o->LocalPosition(), o->LocalRotation()};
            for (SceneObject* c : o->Children()) todo.push_back(c);
        }
        return out;
    }
};

// Watched for several whole cycles with the heroine invincible (so the watch is not cut
// short by her death), each kind hurts exactly on the points under its marking, which lie
// on the trap-zone layer, and warns at least 0.9 s before each danger.
TEST_F(EachKind, HurtsOnlyWhereItIsMarkedAndWarnsLongEnough) {
    for (const KindRoom& room : KindRooms()) {
        SCOPED_TRACE(room.scene);
        TearDown();
        SetUp();
        GameConfiguration::SetInvincibility(true);
        Enter(room.scene);
        TrapReachSurvey survey(*runtime);
        survey.Watch(24.f);
        EXPECT_THAT(survey.Faults(0.9f, 2), IsEmpty());
        ASSERT_EQ(survey.Findings().size(), 1u);
        EXPECT_EQ(survey.Findings()[0].trap, room.trap);
        EXPECT_EQ(survey.Findings()[0].reached, room.hurts);
        for (const auto& line : log.Lines()) EXPECT_LT(line.level, LogLevel::Warning) << line.text;
    }
}

// PlayerDie and PuzzleOn stop every kind where it is, for good: no part moves, no laser
// grows, no sound of its own; the marking keeps its phase.
TEST_F(EachKind, StopsWhereItIsAfterPlayerDieOrPuzzleOn) {
    for (const KindRoom& room : KindRooms()) {
        for (const bool die : {true, false}) {
            SCOPED_TRACE(std::string(room.scene) + (die ? " PlayerDie" : " PuzzleOn"));
            TearDown();
            SetUp();
            Enter(room.scene);
            Stand(Vec3(0, 0, -4));
            Seconds(2.3);   // mid-cycle: a flame, a turn, a laser, a shot under way
            if (die) InGameEvents::OnPlayerDie();
            else InGameEvents::OnPuzzleOn();
            auto& trap = TrapOf<TrapController>(std::string("Traps/") + room.trap);
            const std::string path = std::string("Traps/") + room.trap;
            const auto poses = Poses(path);
            const TrapPhase phase = trap.Phase();
            const LineRenderer* laser = Object(std::string("Traps/") + room.trap).GetComponentInChildren<LineRenderer>(true);
            const Vec3 laserEnd = laser ? laser->Position(1) : Vec3(0.f);
            const std::size_t shots = runtime->FindAll<Projectile>().size();
            Played();
            Seconds(4.0);
            EXPECT_FALSE(trap.Enabled());
            EXPECT_EQ(Poses(path), poses);
            EXPECT_EQ(trap.Phase(), phase);
            if (laser) {
                EXPECT_EQ(laser->Position(1), laserEnd);
            }
            // Only what was already flying may still sound as it lands or is stopped.
            for (const auto& s : Played())
                if (shots == 0 || (s != "ArrowDestroy" && s != "StingHit")) ADD_FAILURE() << "sounded " << s;
            EXPECT_LE(runtime->FindAll<Projectile>().size(), shots);
        }
    }
}

// A heroine who stands in the trap's way hears it, is hit three times and dies, as the
// transcript tells it.
TEST_F(EachKind, KillsAHeroineStandingInItsWayAndIsHeard) {
    // The trap's own sound (the ball trap and the hunter have none).
    const std::map<std::string, std::string> sounds = {{"FireRoom", "Flame"}, {"SawRoom", "Saw"}, {"ArrowRoom", "ArrowRise"},
                                                       {"BallRoom", ""}, {"HunterRoom", ""}, {"StingRoom", "StingFire"}};
    for (const KindRoom& room : KindRooms()) {
        SCOPED_TRACE(room.scene);
        TearDown();
        SetUp();
        Enter(room.scene);
        Stand(Vec3(0, 0, 3));
        ASSERT_TRUE(RunUntil([&] { return !Journal::With("die").empty(); }, 40.0));
        bool heard = sounds.at(room.scene).empty();
        for (const auto& played : transcript.Played()) heard = heard || played == sounds.at(room.scene);
                std::vector<std::string> story = Journal::With("hit");
        for (const auto& e : Journal::With("die")) story.push_back(e);
        EXPECT_THAT(story, ElementsAre("hit 3", "hit 2", "hit 1", "die"));
        EXPECT_TRUE(heard) << sounds.at(room.scene);
    }
}

} // namespace
} // namespace vz::test
