// What every creature keeps: it hurts only where its marking says and warns before it does
// (the survey over each creature's room), it stops where it is on PlayerDie and PuzzleOn,
// one with nowhere to go stands still harmless, and settings of 0 never hang a frame. Also
// its sounds, its contact, and the templates made by their tool.
#include "game/core/GameConfiguration.h"
#include "game/core/InGameEvents.h"
#include "game/traps/TrapBat.h"
#include "game/traps/TrapBeety.h"
#include "game/traps/TrapPoskok.h"
#include "game/traps/TrapPoskokNew.h"
#include "game/traps/TrapReachSurvey.h"
#include "game/traps/TrapRockStalker.h"
#include "tests/traps/CreatureFixture.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>

namespace vz::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct Kind {
    const char* scene;      // its room in the fixture
    const char* creature;   // the creature's object
    const char* part;       // a part its trap moves (its animations aside), or the creature again
};
const Kind kKinds[] = {
    {"Creatures_Bat", "Traps/Bat1/Bat", "Traps/Bat1/Bat"},
    {"Creatures_Beetle", "Traps/Beetle1/Beetle", "Traps/Beetle1/Beetle"},
    {"Creatures_Burrower", "Traps/Burrower1/Burrower", "Traps/Burrower1/Burrower"},
    {"Creatures_PopUp", "Traps/PopUp1", "Traps/PopUp1/Body"},
    {"Creatures_Rock", "Traps/Rock1/Rock", "Traps/Rock1/Rock/Bounce/Stone"},
};

class CreatureRules : public CreatureFixture {
protected:
    // The rock stalker goes its way once she has woken it and gone on: she passes its first
    // point (z 5) and walks on at her pace, then steps far behind it, out of its way.
    // `survey`, when given, looks after every frame.
    void ReleaseRock(TrapReachSurvey* survey = nullptr) {
        for (float z = 5.f; z < 7.5f + 1e-3f; z += kRunSpeed * static_cast<float>(kFrame)) {
            Stand(z);
            runtime->Frame();
            if (survey) survey->Look(static_cast<float>(kFrame));
        }
        Stand(-3.f);
    }
};

// Each creature's room watched for whole cycles: it hurts only on the points its marking
// covers, it marks only points it hurts, and every danger follows a warning of 1.2 s or more.
TEST_F(CreatureRules, EveryCreatureHurtsOnlyWhereItIsMarkedAndWarnsFirst) {
    struct Case {
        const char* scene;
        float seconds;
        int wholeCycles;
        std::vector<std::string> reached;
    };
    const Case cases[] = {
        {"Creatures_Bat", 26, 1, {"P06"}},
        {"Creatures_Beetle", 26, 1, {"P06"}},
        {"Creatures_Burrower", 50, 1, {"P06"}},
        {"Creatures_PopUp", 10, 1, {"P07"}},
        {"Creatures_Rock", 10, 0, {"P05", "P06", "P07", "P08", "P09"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        TearDown();
        SetUp();
        EnterScene(c.scene);
        Stand(-3.f);   // out of every way
        TrapReachSurvey survey(*runtime);
        if (std::string(c.scene) == "Creatures_Rock") {
            survey.Look(0.f);
            ReleaseRock(&survey);
        }
        survey.Watch(c.seconds);
        EXPECT_THAT(survey.Faults(1.2f, c.wholeCycles), IsEmpty());
        ASSERT_EQ(survey.Findings().size(), 1u);
        EXPECT_EQ(survey.Findings()[0].reached, c.reached);
        EXPECT_TRUE(Journal::With("hit").empty()) << "she walked out of every way";
    }
}

// PlayerDie and PuzzleOn stop every creature where it is, for good: it moves no more, its
// collider and its marking keep their state, and it sounds no more.
TEST_F(CreatureRules, EveryCreatureFreezesWhereItIsOnPlayerDieAndPuzzleOn) {
    for (const Kind& k : kKinds)
        for (bool die : {true, false}) {
            SCOPED_TRACE(fmt::format("{} {}", k.scene, die ? "PlayerDie" : "PuzzleOn"));
            TearDown();
            SetUp();
            EnterScene(k.scene);
            Stand(-3.f);
            if (std::string(k.scene) == "Creatures_Rock") ReleaseRock();
            Frames(std::string(k.scene) == "Creatures_Rock" ? 60 : 160);   // under way
            auto& trap = Trap<TrapController>(k.creature);
            const Collider* collider = Object(k.creature).GetComponent<Collider>();
            if (die) InGameEvents::OnPlayerDie();
            else InGameEvents::OnPuzzleOn();
            // Its own motion stops (its animations play on where it stands): the place of its
            // part, and the rock's roll.
            const Vec3 at = At(k.creature), part = Object(k.part).LocalPosition();
            const Quat turned = Object(k.part).LocalRotation();
            const bool rolls = std::string(k.scene) == "Creatures_Rock";
            const bool on = collider->Enabled();
            const TrapPhase phase = trap.Phase();
            Played();
            Frames(150);
            EXPECT_FALSE(trap.Enabled());
            EXPECT_EQ(At(k.creature), at);
            if (!rolls) {
                EXPECT_EQ(Object(k.part).LocalPosition(), part);
            } else {
                EXPECT_EQ(Object(k.part).LocalRotation(), turned);
            }
            EXPECT_EQ(collider->Enabled(), on);
            EXPECT_EQ(trap.Phase(), phase);
            EXPECT_THAT(Played(), IsEmpty());
        }
}

// A beetle, a burrower or a rock stalker with no enabled point has nowhere to go: it says so,
// naming itself, and stands where it is, harmless; the room's other traps run on.
TEST_F(CreatureRules, ACreatureWithNoEnabledPointStandsStillHarmlessAndSaysSo) {
    AddRoom("Lonely", {
        R"({"template": "BeetleTrap", "name": "Lonely1", "set": {"Beetle": {"position": [0, 0, 6]},
            "Beetle:TrapBeety": {"PositionsToCheckForMove": [{"Position": "/Traps/Lonely1/Points/A", "PositionEnabled": false},
                                                            {"Position": "/Traps/Lonely1/Points/B", "PositionEnabled": false}]}}})",
        R"({"template": "BurrowerTrap", "name": "Lonely2", "set": {"Burrower": {"position": [0, 0, 8]},
            "Burrower:TrapPoskok": {"PositionsToCheckForMove": []}}})",
        R"({"template": "RockStalkerTrap", "name": "Lonely3", "set": {"Rock": {"position": [0, 0, 10]},
            "Rock:TrapRockStalker": {"Positions": [{"Position": "/Traps/Lonely3/Points/P0", "EnabledPosition": false}]}}})",
        R"({"template": "BatTrap", "name": "Flier", "set": {"Bat": {"position": [4, 1.05, 2]}, "Bat:TrapBat": {"_startDirection": "UP"}}})"},
        {6, 8, 10});
    EnterScene("Lonely");
    for (const char* path : {"Traps/Lonely1/Beetle", "Traps/Lonely2/Burrower", "Traps/Lonely3/Rock"}) {
        SCOPED_TRACE(path);
        auto& trap = Trap<TrapController>(path);
        EXPECT_EQ(log.Count(std::string(path) + ": no enabled point to go to; it stays where it stands, harmless"), 1);
        EXPECT_FALSE(trap.Enabled());
        EXPECT_FALSE(ColliderOf(path).Enabled());
        EXPECT_EQ(trap.Phase(), TrapPhase::SAFE);
    }
    const Vec3 bat = At("Traps/Flier/Bat");
    const Vec3 beetle = At("Traps/Lonely1/Beetle"), burrower = At("Traps/Lonely2/Burrower"), rock = At("Traps/Lonely3/Rock");
    for (float z : {6.f, 8.f, 10.f}) {   // she walks through where they stand
        Stand(z);
        Frames(20);
    }
    EXPECT_TRUE(Journal::With("hit").empty());
    EXPECT_EQ(At("Traps/Lonely1/Beetle"), beetle);
    EXPECT_EQ(At("Traps/Lonely2/Burrower"), burrower);
    EXPECT_EQ(At("Traps/Lonely3/Rock"), rock);
    EXPECT_NE(At("Traps/Flier/Bat"), bat);
    EXPECT_TRUE(log.Contains("TrapBeety Traps/Lonely1/Beetle"));
    EXPECT_TRUE(log.Contains("TrapPoskok Traps/Lonely2/Burrower"));
    EXPECT_TRUE(log.Contains("TrapRockStalker Traps/Lonely3/Rock"));
}

// Every speed, time and distance 0: each creature goes on frame by frame — a wait of 0 still
// lasts a frame, a move that arrives at once ends the frame — and nothing turns to NaN.
TEST_F(CreatureRules, SettingsOfZeroNeverHangAFrameNorBreakAPlace) {
    AddRoom("Zero", {
        R"({"template": "BatTrap", "name": "Bat0", "set": {"Bat": {"position": [3, 1.05, 2]},
            "Bat:TrapBat": {"MoveSpeed": 0, "_distanceToMove": 0, "_warningTime": 0}}})",
        R"({"template": "BeetleTrap", "name": "Beetle0", "set": {"Beetle": {"position": [3, 0, 4]}, "Points/A": {"position": [3, 0, 4]},
            "Points/B": {"position": [3, 0, 4]}, "Beetle:TrapBeety": {"MoveSpeed": 0, "RotationSpeed": 0, "TimeForNextPosition": 0}}})",
        R"({"template": "BurrowerTrap", "name": "Burrower0", "set": {"Burrower": {"position": [3, 0, 6]},
            "Points/P0": {"position": [3, 0, 6]}, "Points/P1": {"position": [3, 0, 6]}, "Points/P2": {"position": [3, 0, 6]},
            "Points/P3": {"position": [3, 0, 6]},
            "Burrower:TrapPoskok": {"MoveSpeed": 0, "_undergroundSpeed": 0, "TimeForNextPosition": 0}}})",
        R"({"template": "PopUpBurrowerTrap", "name": "PopUp0", "position": [3, 0, 8], "set": {":TrapPoskokNew": {"_showTime": 0, "_hideTime": 0,
            "_prepareTime": 0, "_moveSpeed": 0, "_backSpeed": 0, "_delayForGoDown": 0, "_delayForColliderOn": 0,
            "_delayForColliderOff": 0, "DelayInStart": 0}}})",
        R"({"template": "RockStalkerTrap", "name": "Rock0", "set": {"Rock": {"position": [3, 0, 10]}, "Points/P0": {"position": [5, 0, 10]},
            "Points/P1": {"position": [5, 0, 10]}, "Points/P2": {"position": [5, 0, 10]},
            "Rock:TrapRockStalker": {"MoveSpeed": 0, "RotateSpeed": 0, "DistanceFromPlayer": 0}}})"});
    EnterScene("Zero");
    auto& popup = Trap<TrapPoskokNew>("Traps/PopUp0");
    int switches = 0;
    bool on = popup.GetCollider()->Enabled();
    for (int f = 0; f < 200; ++f) {
        if (f == 50) Stand(10.f, 5.f);   // on the rock's first point: woken and let go at once (distance 0)
        runtime->Frame();
        if (popup.GetCollider()->Enabled() != on) ++switches;
        on = popup.GetCollider()->Enabled();
        for (const char* path : {"Traps/Bat0/Bat", "Traps/Beetle0/Beetle", "Traps/Burrower0/Burrower", "Traps/PopUp0/Body", "Traps/Rock0/Rock"}) {
            const Vec3 p = At(path);
            ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << path << " at frame " << f;
        }
    }
    // The pop-up burrower's cycle takes a few frames, each delay at least one.
    EXPECT_GT(switches, 20);
    EXPECT_LT(switches, 200);
    // The rock is let go but does not move a hair.
    EXPECT_TRUE(Trap<TrapRockStalker>("Traps/Rock0/Rock").CanMove);
    EXPECT_EQ(At("Traps/Rock0/Rock"), Vec3(3, 0, 10));
    EXPECT_TRUE(Journal::With("hit").empty());
}

TEST_F(CreatureRules, TheBatAndTheBeetleSoundAsTheRoomStarts) {
    for (const auto& [scene, sound] : {std::pair{"Creatures_Bat", "Bat"}, std::pair{"Creatures_Beetle", "Beety"}}) {
        SCOPED_TRACE(scene);
        TearDown();
        SetUp();
        EnterScene(scene);
        EXPECT_THAT(Played(), Contains(sound));
    }
}

// The bat hits her as it flies through her, each time it comes back, and not while she is
// invincible; its hit slows her as a trap's does.
TEST_F(CreatureRules, TheBatHitsHerOnItsWayUnlessSheIsInvincible) {
    for (bool invincible : {false, true}) {
        SCOPED_TRACE(invincible ? "invincible" : "not invincible");
        TearDown();
        SetUp();
        GameConfiguration::SetInvincibility(invincible);
        EnterScene("Creatures_Bat");
        Stand(6.f);
        Seconds(14.0);   // over there and back: two crossings
        if (invincible) {
            EXPECT_TRUE(Journal::With("hit").empty());
        } else {
            EXPECT_THAT(Journal::With("hit"), ElementsAre("hit 3", "hit 2"));
            // Who hit her is told: to the heroine's controller and in the transcript.
            EXPECT_EQ(Controller().LastDamageKind(), "TrapBat");
            EXPECT_EQ(Controller().LastDamageDealerName(), "Bat");
            EXPECT_THAT(transcript.Of("player"), Contains(R"({"object":"Vezer","feedback":"hit","dealer":"Bat","dealer_kind":"TrapBat"})"));
        }
    }
}

// The creatures' templates, effect and controllers are what their tool makes.
TEST(CreatureContent, TheToolMakesExactlyTheShippedCreatures) {
    if (std::system("python3 -c 'import json' >/dev/null 2>&1") != 0) GTEST_SKIP() << "no python3 here";
    const std::string tool = std::string(VZ_TEST_CONTENT_DIR) + "/../tools/make_creatures.py";
    EXPECT_EQ(std::system(("python3 " + tool + " --check >/dev/null").c_str()), 0) << "run python3 tools/make_creatures.py";
}

} // namespace
} // namespace vz::test
