// The spear and spike traps' cycles: what shakes, sounds and hurts when, a collider
// switched on around the heroine, and the spears' shafts growing out of their mount.
#include "engine/graphics/MeshRenderer.h"
#include "tests/traps/TrapFixture.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

using ::testing::ElementsAre;

class SpearAndSpike : public TrapFixture {};

// Both sets start their first wait together; the one collider goes on with the down set's
// thrust and off with the up set's retract.
TEST_F(SpearAndSpike, SpearsWithoutAnUpDelayShakeTogetherAndSwitchTheColliderWithTheirOwnSets) {
    EnterTrapRoom({SpearJson("Spear", Vec3(3, 0, 3), R"(, "_delayForUpSpear": 0)")});
    Played();
    struct Moment {
        int frame;
        std::string what;
    };
    std::vector<Moment> moments;
    bool wasOn = false, downShake = false, upShake = false;
    for (int f = 0; f < 120; ++f) {
        runtime->Frame();
        const int at = FramesSinceLoad();
        for (const auto& s : Played()) moments.push_back({at, s});
        const bool on = ColliderOf("Spear").Enabled();
        if (on != wasOn) moments.push_back({at, on ? "on" : "off"});
        const bool d = Shaking("Spear/Down", "ShakeDown"), u = Shaking("Spear/Up", "ShakeUp");
        if (d != downShake) moments.push_back({at, d ? "shake down" : "still down"});
        if (u != upShake) moments.push_back({at, u ? "shake up" : "still up"});
        wasOn = on;
        downShake = d;
        upShake = u;
    }
    std::vector<std::string> lines;
    for (const auto& m : moments) lines.push_back(std::to_string(m.frame) + " " + m.what);
    // From the trap's first frame (the first after the load) and the start delay's frame:
    // 25 frames of stay, 15 of shake, 10 of thrust (1 unit at 5 a second), 25 of stay.
    ASSERT_GE(lines.size(), 8u);
    EXPECT_THAT(std::vector<std::string>(lines.begin(), lines.begin() + 8),
                ElementsAre("27 SpearUp", "27 shake down", "27 shake up", "42 on", "42 still down", "42 still up", "77 SpearDown",
                            "77 off"));
}

TEST_F(SpearAndSpike, ASpikeBedSetDownIsDangerousFromTheFirstFrameAndFirstSoundsSpikesDown) {
    EnterTrapRoom({SpikeJson("Spike", Vec3(0, 0, 0), R"(, "_spikePosition": "DOWN")")});
    EXPECT_TRUE(ColliderOf("Spike").Enabled());
    EXPECT_EQ(Object("Spike/Spikes").LocalPosition(), Vec3(0, 0, 0));
    runtime->Frame();
    EXPECT_THAT(Journal::With("hit"), ElementsAre("hit 3"));   // she stands in it
    Played();
    ASSERT_TRUE(RunUntil([&] { return !transcript.Of("audio").empty(); }, 2.0));
    EXPECT_EQ(FramesSinceLoad(), 1 + 25);   // the trap's first frame, then one stay
    EXPECT_THAT(Played(), ElementsAre("Spikes_Down"));
    ASSERT_TRUE(RunUntil([&] { return !ColliderOf("Spike").Enabled(); }, 2.0));
    EXPECT_EQ(Object("Spike/Spikes").LocalPosition(), Vec3(0, -0.5f, 0));
    EXPECT_THAT(Journal::With("hit"), ElementsAre("hit 3"));
}

// The spikes rise to the warning stage harmlessly, shake, and hurt from the end of the
// shake: the heroine standing in the bed is hit once as the collider goes on, however long
// it stays on.
TEST_F(SpearAndSpike, ASpikeColliderSwitchedOnAroundTheHeroineHitsHerOnce) {
    EnterTrapRoom({SpikeJson("Spike", Vec3(0, 0, 0))});
    EXPECT_FALSE(ColliderOf("Spike").Enabled());
    EXPECT_EQ(Object("Spike/Spikes").LocalPosition(), Vec3(0, -0.5f, 0));
    Played();
    ASSERT_TRUE(RunUntil([&] { return Shaking("Spike/Spikes", "StartShake"); }, 2.0));
    EXPECT_THAT(Played(), ElementsAre("Spikes_Up"));
    EXPECT_EQ(Object("Spike/Spikes").LocalPosition(), Vec3(0, -0.3f, 0));
    EXPECT_TRUE(Journal::With("hit").empty());
    ASSERT_TRUE(RunUntil([&] { return ColliderOf("Spike").Enabled(); }, 2.0));
    EXPECT_FALSE(Shaking("Spike/Spikes", "StartShake"));
    const Vec3 before = Object("Spike/Spikes").LocalEulerAngles();
    Frames(2);
    EXPECT_THAT(Journal::With("hit"), ElementsAre("hit 3"));
    EXPECT_NE(Object("Spike/Spikes").LocalEulerAngles(), before);   // spinning as it rises
    ASSERT_TRUE(RunUntil([&] { return !ColliderOf("Spike").Enabled(); }, 3.0));
    EXPECT_THAT(Journal::With("hit"), ElementsAre("hit 3"));
    EXPECT_THAT(Played(), ElementsAre("PlayerHit", "Spikes_Down"));
}

// A stage closer than 0.05 to where the bed stands is reached at once, in the same frame.
TEST_F(SpearAndSpike, AStageAlreadyReachedGoesOnWithoutWaitingAFrame) {
    EnterTrapRoom({SpikeJson("Spike", Vec3(3, 0, 3), R"(, "_spikesMiddlePos": [0, -0.48, 0])")});
    Played();
    ASSERT_TRUE(RunUntil([&] { return !transcript.Of("audio").empty(); }, 2.0));
    EXPECT_TRUE(Shaking("Spike/Spikes", "StartShake"));   // the sound and the shake in one frame
    EXPECT_EQ(Object("Spike/Spikes").LocalPosition(), Vec3(0, -0.48f, 0));
}

TEST_F(SpearAndSpike, LeavingAndReenteringATrapHitsEachTime) {
    EnterTrapRoom({SpikeJson("Spike", Vec3(0, 0, 3), R"(, "_spikePosition": "DOWN", "_stayDuration": 30)")});
    for (int i = 0; i < 2; ++i) {
        Her().SetPosition(Vec3(0, 0, 3));
        Frames(2);
        Her().SetPosition(Vec3(0, 0, 0));
        Frames(2);
    }
    EXPECT_THAT(Journal::With("hit"), ElementsAre("hit 3", "hit 2"));
}

TEST_F(SpearAndSpike, OnlyTheHeroinesColliderIsHurtAndNotWhileSheIsInvincible) {
    EnterTrapRoom({SpikeJson("Spike", Vec3(0, 0, 3), R"(, "_spikePosition": "DOWN", "_stayDuration": 30)"),
                   R"({"name": "Pet", "tag": "Pet", "position": [0, 0.5, 3], "components": [{"type": "SphereCollider", "radius": 0.3}]})"});
    Frames(3);
    EXPECT_TRUE(Journal::With("hit").empty());   // the pet stands in it
    GameConfiguration::SetInvincibility(true);
    Her().SetPosition(Vec3(0, 0, 3));
    Frames(3);
    EXPECT_TRUE(Journal::With("hit").empty());
    EXPECT_EQ(Parameters().CurrentHp(), 3);
    Her().SetPosition(Vec3(0, 0, 0));
    Frames(2);
    GameConfiguration::SetInvincibility(false);
    Her().SetPosition(Vec3(0, 0, 3));
    Frames(2);
    EXPECT_THAT(Journal::With("hit"), ElementsAre("hit 3"));
}

TEST_F(SpearAndSpike, ASpearHitSlowsHerAndTakesALife) {
    EnterTrapRoom({SpearJson("Spear", Vec3(0, 0, 0))});
    ASSERT_TRUE(RunUntil([&] { return !Journal::With("hit").empty(); }, 3.0));
    runtime->Frame();
    EXPECT_EQ(Parameters().CurrentHp(), 2);
    EXPECT_LT(Parameters().MovementSpeed(), 1.f);
}

// PlayerDie and PuzzleOn stop every trap where it is, for good; the collider keeps its state.
TEST_F(SpearAndSpike, AfterPlayerDieOrPuzzleOnNoTrapMovesAnyMore) {
    for (bool die : {true, false}) {
        SCOPED_TRACE(die ? "PlayerDie" : "PuzzleOn");
        TearDown();
        SetUp();
        EnterTrapRoom({SpearJson("Spear", Vec3(3, 0, 3)), SpikeJson("Spike", Vec3(-3, 0, 3))});
        ASSERT_TRUE(RunUntil([&] { return Object("Spear/Down").LocalPosition().z > 0.3f; }, 3.0));   // mid-thrust
        if (die) InGameEvents::OnPlayerDie();
        else InGameEvents::OnPuzzleOn();
        const Vec3 spear = Object("Spear/Down").LocalPosition(), spearUp = Object("Spear/Up").LocalPosition();
        const Vec3 spike = Object("Spike/Spikes").LocalPosition();
        const bool spearOn = ColliderOf("Spear").Enabled();
        Played();
        Seconds(4.0);
        EXPECT_EQ(Object("Spear/Down").LocalPosition(), spear);
        EXPECT_EQ(Object("Spear/Up").LocalPosition(), spearUp);
        EXPECT_EQ(Object("Spike/Spikes").LocalPosition(), spike);
        EXPECT_EQ(ColliderOf("Spear").Enabled(), spearOn);
        EXPECT_FALSE(Object("Spear").GetComponent<TrapSpear>()->Enabled());
        EXPECT_TRUE(Played().empty());
    }
}

} // namespace
} // namespace vz::test

namespace vz::test {
namespace {

// The spears grow out of their mount: each set's shafts reach from the mount's face to the
// set at every step of the thrust and back, and are hidden while the set is inside it.
TEST_F(SpearAndSpike, TheShaftsStretchFromTheMountsFaceToTheSpearheads) {
    const std::string spear = R"({"name": "Spear", "id": "Spear", "tag": "Trap", "layer": 10, "position": [3, 0, 3], "components": [
        {"type": "TrapSpear", "_collider": "Spear:BoxCollider", "_spearDown": "Spear/Down", "_spearUp": "Spear/Up",
         "_spearDownAnimator": "Spear/Down:Animator", "_spearUpAnimator": "Spear/Up:Animator", "_spearEndPos": [0, 0, 1],
         "_moveSpeed": 2, "_stayDuration": 0.3, "_prepareTime": 0.2, "_delayForUpSpear": 0.1,
         "_mountFace": -0.5, "_spearDownShafts": "Spear/Down/Shafts"},
        {"type": "BoxCollider", "isTrigger": true, "size": [1, 1.5, 1.6], "center": [0, 0.75, 0.2]}],
      "children": [
        {"name": "Down", "position": [0, 0.3, -0.6], "components": [{"type": "Animator", "controller": "TestSpear"}],
         "children": [{"name": "Shafts", "components": [{"type": "MeshRenderer", "size": [0.05, 0.05, 0.01], "center": [0.2, 0, 0]}]}]},
        {"name": "Up", "position": [0, 1.2, -0.6], "components": [{"type": "Animator", "controller": "TestSpear"}]}]})";
    EnterTrapRoom({spear});
    SceneObject& down = Object("Spear/Down");
    auto* shaft = Object("Spear/Down/Shafts").GetComponent<MeshRenderer>();
    EXPECT_FALSE(shaft->Enabled());   // inside the mount
    bool sawOut = false, sawBack = false;
    for (int f = 0; f < 200; ++f) {
        runtime->Frame();
        const float length = down.LocalPosition().z + 0.5f;
        if (length < 0.01f) {
            if (sawOut) sawBack = true;
            EXPECT_FALSE(shaft->Enabled()) << f;
            continue;
        }
        sawOut = true;
        ASSERT_TRUE(shaft->Enabled()) << f;
        EXPECT_NEAR(shaft->Size().z, length, 1e-5f) << f;
        EXPECT_NEAR(shaft->Center().z, -length * 0.5f, 1e-5f) << f;
        EXPECT_EQ(shaft->Center().x, 0.2f);   // only its length changes
        EXPECT_EQ(shaft->Size().x, 0.05f);
    }
    EXPECT_TRUE(sawOut);
    EXPECT_TRUE(sawBack);
}

} // namespace
} // namespace vz::test
