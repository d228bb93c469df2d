// Lives per scene: hits are queued and applied at the queue's next update, PlayerTakeDamage
// carries the lives before the hit, PlayerDie comes once per scene, and a trap's hit slows
// her down through her run animation.
#include "support/RoomFixture.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

using ::testing::ElementsAre;

class Lives : public RoomFixture {
protected:
    Animator& Anim() { return *Controller().AnimationController(); }
    void EnterRoom() {
        Heroine();
        Room("Room", {.points = StraightPath(6)});
        Enter("Room");
    }
};

TEST_F(Lives, ThreeHitsWithThreeLivesRaiseThreeTwoOneAndPlayerDieOnce) {
    EnterRoom();
    for (int i = 0; i < 3; ++i) {
        Hit();
        runtime->Frame();
    }
    Frames(5);
    EXPECT_THAT(Journal::With("hit"), ElementsAre("hit 3", "hit 2", "hit 1"));
    EXPECT_THAT(Journal::With("die"), ElementsAre("die"));
    EXPECT_EQ(Parameters().CurrentHp(), 0);
    // A hit at no lives is still applied, silently.
    Hit();
    Frames(5);
    EXPECT_EQ(Parameters().CurrentHp(), -1);
    EXPECT_THAT(Journal::With("hit"), ElementsAre("hit 3", "hit 2", "hit 1"));
    EXPECT_THAT(Journal::With("die"), ElementsAre("die"));
}

TEST_F(Lives, TheLivesChangeOnlyAtTheQueuesNextUpdateAndTwoHitsInOneStepBothApply) {
    EnterRoom();
    Hit();
    Hit();
    EXPECT_EQ(Parameters().CurrentHp(), 3);   // queued, not yet applied
    EXPECT_THAT(Journal::With("hit"), ElementsAre("hit 3", "hit 3"));
    runtime->Frame();
    EXPECT_EQ(Parameters().CurrentHp(), 1);
    Frames(3);
    EXPECT_EQ(Parameters().CurrentHp(), 1);   // never applied twice
}

TEST_F(Lives, AResetAndAReloadLetHerDieAgain) {
    EnterRoom();
    for (int i = 0; i < 3; ++i) Hit();
    Frames(2);
    EXPECT_THAT(Journal::With("die"), ElementsAre("die"));
    Controller().ResetPlayerHP();
    Reload("Room");
    EXPECT_EQ(Parameters().CurrentHp(), 3);
    EXPECT_FALSE(Controller().IsDoOnDeathExecuted());
    for (int i = 0; i < 3; ++i) Hit();
    Frames(2);
    EXPECT_THAT(Journal::With("die"), ElementsAre("die", "die"));
    EXPECT_THAT(Journal::With("hit"), ElementsAre("hit 3", "hit 3", "hit 3", "hit 3", "hit 3", "hit 3"));
}

TEST_F(Lives, ATrapHitSlowsHerDownForAWhileAndOtherDealersDoNot) {
    EnterRoom();
    Parameters().SetCurrentHp(10);   // lives enough to walk after the hits
    Hit(&NotATrap());
    runtime->Frame();
    EXPECT_EQ(Parameters().MovementSpeed(), 1.f);
    Hit();
    runtime->Frame();
    EXPECT_LT(Parameters().MovementSpeed(), 1.f);
    ASSERT_TRUE(RunUntil([&] { return Parameters().MovementSpeed() == 0.5f; }, 1.0));   // exactly the slow speed
    Seconds(0.3);
    EXPECT_EQ(Parameters().MovementSpeed(), 0.5f);
    ASSERT_TRUE(RunUntil([&] { return Parameters().MovementSpeed() == 1.f; }, 1.0));
    // The run animation plays at her speed, so the walk slows with it.
    Hit();
    ASSERT_TRUE(RunUntil([&] { return Parameters().MovementSpeed() == 0.5f; }, 1.0));
    runtime->Frame();
    EXPECT_EQ(Controller().AnimationController()->GetFloat("MovementSpeed"), 0.5f);
    Down();
    Seconds(0.3);
    EXPECT_EQ(Parameters().MovementSpeed(), 0.5f);
    EXPECT_NEAR(Movement<MoveOnGrid>().MovementOffset(), kRunSpeed * 0.5f, 1e-3f) << Anim().CurrentStateName();
}

TEST_F(Lives, ANewHitRestartsTheSlowDownFromTheCurrentSpeed) {
    EnterRoom();
    Hit();
    ASSERT_TRUE(RunUntil([&] { return Parameters().MovementSpeed() == 0.5f; }, 1.0));
    ASSERT_TRUE(RunUntil([&] { return Parameters().MovementSpeed() > 0.7f; }, 2.0));
    const float speed = Parameters().MovementSpeed();
    Hit();   // the new slow-down takes its first step at once
    EXPECT_LT(Parameters().MovementSpeed(), speed);
    EXPECT_GT(Parameters().MovementSpeed(), 0.5f);
}

// A hit with lives left plays the sound and the hit effect above her feet.
TEST_F(Lives, AHitWithLivesLeftShowsTheHitEffectAboveHer) {
    EnterRoom();
    Hit();
    SceneObject* effect = runtime->FindByPath("PlayerHit");
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->Position(), Position() + Vec3(0, 0.3f, 0));
    EXPECT_FALSE(effect->IsPersistent());
}

} // namespace
} // namespace vz::test
