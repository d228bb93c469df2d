// The pop-up burrower's cycle (hidden, peeking, raised, the delayed collider switches) and
// the rock stalker's release, roll, hit and rest.
#include "game/core/GameConfiguration.h"
#include "game/traps/TrapPoskokNew.h"
#include "game/traps/TrapRockStalker.h"
#include "tests/traps/CreatureFixture.h"

#include <gmock/gmock.h>
#include <glm/geometric.hpp>

namespace vz::test {
namespace {

using ::testing::ElementsAre;

class PopUp : public CreatureFixture {
protected:
    // A pop-up burrower off the path with `fields` for its TrapPoskokNew.
    void EnterPopUp(const std::string& fields) {
        AddRoom("PopUp", {R"({"template": "PopUpBurrowerTrap", "name": "PopUp1", "position": [3, 0, 3], "set": {":TrapPoskokNew": {)" +
                          fields + "}}}"});
        EnterScene("PopUp");
    }
    // What it did, frame by frame from its first frame: sounds, "Show", the collider, the
    // body's way down and, with `phases`, what its marking shows.
    std::vector<std::string> Timeline(int frames, bool phases = false) {
        auto& trap = Trap<TrapPoskokNew>("Traps/PopUp1");
        Animator& a = *trap.GetComponent<Animator>();
        SceneObject& body = Object("Traps/PopUp1/Body");
        std::vector<std::string> out;
        bool show = a.GetBool("Show"), on = trap.GetCollider()->Enabled(), sinking = false;
        TrapPhase phase = trap.Phase();
        highest = body.LocalPosition().y;
        Played();
        for (int f = 1; f <= frames; ++f) {
            runtime->Frame();
            for (const auto& s : Played()) out.push_back(fmt::format("{} {}", f, s));
            if (a.GetBool("Show") != show) out.push_back(fmt::format("{} {}", f, a.GetBool("Show") ? "rise" : "sink"));
            if (trap.GetCollider()->Enabled() != on) {
                out.push_back(fmt::format("{} {}", f, on ? "off" : "on"));
                if (!on) bodyAtBite = body.LocalPosition().y;
            }
            if (trap.GoingDown() != sinking) out.push_back(fmt::format("{} {}", f, trap.GoingDown() ? "down" : "stop"));
            if (phases && trap.Phase() != phase) out.push_back(fmt::format("{} {}", f, EnumName(trap.Phase())));
            if (!trap.GetCollider()->Enabled() && bodyAtBite < -5.f) highest = std::max(highest, body.LocalPosition().y);
            show = a.GetBool("Show");
            on = trap.GetCollider()->Enabled();
            sinking = trap.GoingDown();
            phase = trap.Phase();
        }
        return out;
    }
    float highest = 0.f;        // the body's highest before the bite
    float bodyAtBite = -10.f;   // where the body stood as the collider went on
};

// Hidden 0.5 s, peeking 0.4 s, raised 0.3 s; the collider on 0.2 s into the raise and off
// 0.1 s into the sink, each after its own delay, and the body going down 0.1 s after.
TEST_F(PopUp, ItHidesPeeksAndRisesWithTheColliderSwitchedAfterItsOwnDelays) {
    EnterPopUp(R"("_hideTime": 0.5, "_prepareTime": 0.4, "_showTime": 0.3, "_delayForColliderOn": 0.2, "_delayForColliderOff": 0.1,
                  "_delayForGoDown": 0.1, "DelayInStart": 0.2)");
    // Frames after the first (which ran its first 0.02 s): the start delay, 25 hidden, 20
    // peeking, 15 raised; each delay runs from the frame after its start; the next peek
    // begins 25 frames after the sink.
    EXPECT_THAT(Timeline(110), ElementsAre("54 PoskokUp", "54 rise", "64 on", "70 sink", "75 PoskokDown", "75 off", "75 down",
                                           "95 stop"));
}

// With the on-delay longer than the raised time, it bites while it is already sinking; its
// marking warns from the peek until then, so the bite is never unannounced.
TEST_F(PopUp, AColliderDelayLongerThanTheRaisedTimeBitesWhileItSinks) {
    EnterPopUp(R"("_hideTime": 0.5, "_prepareTime": 0.4, "_showTime": 0.3, "_delayForColliderOn": 0.5, "_delayForColliderOff": 0.6,
                  "_delayForGoDown": 0, "DelayInStart": 0)");
    // It peeks again (85) before the late bite is over (90): its marking goes from red to the warning.
    EXPECT_THAT(Timeline(100, true), ElementsAre("24 WARNING", "44 PoskokUp", "44 rise", "60 sink", "61 down", "69 on", "69 DANGEROUS",
                                                 "85 stop", "90 PoskokDown", "90 off", "90 WARNING"));
    EXPECT_LT(bodyAtBite, highest - 0.1f);   // on its way down
}

// Standing on its point she is bitten once as the collider goes on; invincible, never.
TEST_F(PopUp, ItBitesTheHeroineOnItsPointOnceAndNotWhileSheIsInvincible) {
    for (bool invincible : {false, true}) {
        SCOPED_TRACE(invincible ? "invincible" : "not invincible");
        TearDown();
        SetUp();
        GameConfiguration::SetInvincibility(invincible);
        EnterScene("Creatures_PopUp");
        Stand(7);
        auto& trap = Trap<TrapPoskokNew>("Traps/PopUp1");
        ASSERT_TRUE(RunUntil([&] { return trap.GetCollider()->Enabled(); }, 6.0));
        Frames(30);
        if (invincible) {
            EXPECT_TRUE(Journal::With("hit").empty());
        } else {
            EXPECT_THAT(Journal::With("hit"), ElementsAre("hit 3"));
        }
    }
}

class RockStalker : public CreatureFixture {
protected:
    void SetUp() override {
        CreatureFixture::SetUp();
        EnterScene("Creatures_Rock");
    }
    TrapRockStalker& Rock() { return Trap<TrapRockStalker>("Traps/Rock1/Rock"); }
    Vec3 Point(int i) { return At("Traps/Rock1/Points/P" + std::to_string(i)); }
    bool InState(const char* state) { return Object("Traps/Rock1/Rock").GetComponent<Animator>()->IsInState(state); }
    // She wakes it on its first point and steps `away` beyond it.
    void WakeAndStep(float away) {
        Stand(Point(0).z);
        Frames(2);
        Stand(Point(0).z + away);
        Frames(1);
    }
};

TEST_F(RockStalker, ItWaitsWhileSheStandsOnItsFirstPointAndFacesIt) {
    const Vec3 start = Rock().Object().Position();
    const Vec3 toFirst = glm::normalize(Vec3(Point(0).x - start.x, 0, Point(0).z - start.z));
    EXPECT_GT(glm::dot(Rock().Object().Forward(), toFirst), 0.999f);
    EXPECT_EQ(Rock().Phase(), TrapPhase::SAFE);
    Stand(Point(0).z);
    Frames(150);
    EXPECT_EQ(Rock().Object().Position(), start);
    EXPECT_TRUE(Rock().Triggered());
    EXPECT_FALSE(Rock().CanMove);
    EXPECT_EQ(Rock().Phase(), TrapPhase::WARNING);   // woken: it is coming
    EXPECT_TRUE(InState("Asleep"));
}

// Released once she is `DistanceFromPlayer` (2.5) from its first point: it wakes ("First"),
// rolls point to point, bouncing at each turn ("Jump"), and stays at its last point, where
// waking it again moves it no more.
TEST_F(RockStalker, ItIsReleasedOnceSheIsItsDistanceAwayAndStaysAtItsLastPoint) {
    const Vec3 start = Rock().Object().Position();
    WakeAndStep(2.4f);
    Frames(20);
    EXPECT_EQ(Rock().Object().Position(), start);
    EXPECT_TRUE(Rock().Triggered());
    Stand(Point(0).z + 2.5f);
    Frames(1);
    EXPECT_TRUE(Rock().CanMove);
    EXPECT_FALSE(Rock().Triggered());
    Stand(-3.f, 0.f);   // out of its way
    Frames(1);
    EXPECT_TRUE(InState("Wake"));
    SceneObject& stone = Object("Traps/Rock1/Rock/Bounce/Stone");
    const Quat rolled = stone.LocalRotation();
    int jumps = 0;
    bool wasJumping = false;
    for (int f = 0; f < 600 && Rock().CanMove; ++f) {
        runtime->Frame();
        if (InState("Jump") && !wasJumping) ++jumps;
        wasJumping = InState("Jump");
    }
    EXPECT_FALSE(Rock().CanMove);
    EXPECT_NE(stone.LocalRotation(), rolled);   // it rolled
    EXPECT_EQ(jumps, 2);                        // at P1 and P2, not on landing at P0
    const Vec3 rest = Rock().Object().Position();
    EXPECT_LT(glm::distance(rest, Point(2)), TrapMovesOnPath::kArrival + 1e-4f);
    WakeAndStep(3.f);
    Frames(100);
    EXPECT_EQ(Rock().Object().Position(), rest);
    EXPECT_EQ(Rock().Phase(), TrapPhase::SAFE);
}

// Its contact hits her, invincible or not, and breaks it: the rock is gone, its way and its
// marking stay, safe.
TEST_F(RockStalker, ItHitsHerEvenWhenSheIsInvincibleAndIsRemovedAfterItsHit) {
    GameConfiguration::SetInvincibility(true);
    WakeAndStep(2.5f);
    Stand(Point(0).z + 2.f);   // in its way
    ObjectRef rock = &Rock().Object();
    ASSERT_TRUE(RunUntil([&] { return !Journal::With("hit").empty(); }, 6.0));
    EXPECT_THAT(Journal::With("hit"), ElementsAre("hit 3"));
    runtime->Frame();
    EXPECT_EQ(rock.Get(), nullptr);
    EXPECT_NE(runtime->FindByPath("Traps/Rock1/Way"), nullptr);
    EXPECT_EQ(Object("Traps/Rock1/Zone").GetComponent<TrapZone>()->Shown(), TrapPhase::SAFE);
    Frames(100);
    EXPECT_THAT(Journal::With("hit"), ElementsAre("hit 3"));
}

} // namespace
} // namespace vz::test
