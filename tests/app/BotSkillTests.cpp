// The autoplay bot's skill: its names, and the reflexes of each skill — none for the
// perfect bot, a person's for the human one, drawn from the run's seed.
#include "app/autoplay/BotHands.h"
#include "app/autoplay/BotSkill.h"
#include "app/autoplay/WalkingFinger.h"
#include "engine/scene/Runtime.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace vz::test {
namespace {

TEST(BotSkill, TheNamesReadBothWaysAndNothingElseIsASkill) {
    EXPECT_EQ(BotSkillNames(), (std::vector<std::string>{"perfect", "human"}));
    for (const std::string& name : BotSkillNames()) EXPECT_EQ(BotSkillName(*ParseBotSkill(name)), name);
    for (const char* bad : {"", "Human", "expert", "perfect "}) EXPECT_FALSE(ParseBotSkill(bad)) << bad;
}

// A perfect finger follows at once; a human one about a quarter of a second later, within
// what a person manages, never twice the same; one seed gives one run, another another.
TEST(BotSkill, AHumanReactsInAboutAQuarterOfASecondAsTheSeedDraws) {
    BotReflexes perfect(BotSkill::Perfect, 3);
    EXPECT_EQ(perfect.ExpectedDelay(), 0.0);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(perfect.NextDelay(), 0.0);

    BotReflexes human(BotSkill::Human, 3), same(BotSkill::Human, 3), other(BotSkill::Human, 4);
    EXPECT_EQ(human.ExpectedDelay(), BotReflexes::kHumanReaction);
    double sum = 0, lowest = 1, highest = 0;
    int differ = 0;
    const int n = 2000;
    for (int i = 0; i < n; ++i) {
        const double d = human.NextDelay();
        EXPECT_EQ(d, same.NextDelay());
        differ += d != other.NextDelay();
        sum += d;
        lowest = std::min(lowest, d);
        highest = std::max(highest, d);
    }
    EXPECT_NEAR(sum / n, 0.25, 0.01);
    EXPECT_GE(lowest, BotReflexes::kHumanFastest);
    EXPECT_LE(highest, BotReflexes::kHumanSlowest);
    EXPECT_LT(lowest, 0.17);
    EXPECT_GT(highest, 0.38);
    EXPECT_GT(differ, n - 5);
}

// Each room's draws start afresh from the seed and the room's place in the run: a room
// before it that took more or fewer draws changes nothing in it; another place, other draws.
TEST(BotSkill, ARoomsDrawsHangOnTheSeedAndItsPlaceNotOnTheRoomsBefore) {
    BotReflexes busy(BotSkill::Human, 7), idle(BotSkill::Human, 7), later(BotSkill::Human, 7);
    for (int i = 0; i < 57; ++i) busy.NextDelay();
    busy.NewRoom(3);
    idle.NewRoom(3);
    later.NewRoom(4);
    int differ = 0;
    for (int i = 0; i < 200; ++i) {
        const double d = busy.NextDelay();
        EXPECT_EQ(d, idle.NextDelay()) << i;
        differ += d != later.NextDelay();
    }
    EXPECT_GT(differ, 195);
}

class Finger : public RuntimeFixture {};

// A human finger's decisions reach the screen in order, each after its delay; dropping
// them lifts the finger at once.
TEST_F(Finger, AHumanFingerMovesInTheOrderDecidedAfterItsDelay) {
    Start();
    BotHands hands(*runtime);
    BotReflexes reflexes(BotSkill::Human, 9);
    WalkingFinger finger(hands, reflexes);
    const double slowest = BotReflexes::kHumanSlowest, fastest = BotReflexes::kHumanFastest;
    finger.Hold({10, 10}, 1.0);
    EXPECT_FALSE(hands.Holding());
    EXPECT_TRUE(finger.Busy());
    finger.Update(1.0 + fastest - 0.01);
    EXPECT_FALSE(hands.Holding());
    finger.Update(1.0 + slowest);
    EXPECT_TRUE(hands.Holding());
    finger.Release(2.0);
    finger.Update(2.0 + fastest - 0.01);
    EXPECT_TRUE(hands.Holding());
    finger.Update(2.0 + slowest);
    EXPECT_FALSE(hands.Holding());
    EXPECT_FALSE(finger.Busy());
    // Down and up decided together: up never comes first (which would leave the finger
    // down), however the delays fall.
    for (int i = 0; i < 20; ++i) {
        const double t = 10.0 + i;
        finger.Hold({10, 10}, t);
        finger.Release(t);
        for (double at = t; at < t + 2 * slowest; at += 0.01) finger.Update(at);
        EXPECT_FALSE(finger.Busy());
        EXPECT_FALSE(hands.Holding());
    }
    finger.Hold({10, 10}, 40.0);
    finger.Release(40.0);
    finger.ReleaseNow();
    EXPECT_FALSE(hands.Holding());
    EXPECT_FALSE(finger.Busy());

    BotReflexes none(BotSkill::Perfect, 9);
    WalkingFinger quick(hands, none);
    quick.Hold({10, 10}, 5.0);
    EXPECT_TRUE(hands.Holding());
    EXPECT_FALSE(quick.Busy());
}

} // namespace
} // namespace vz::test
