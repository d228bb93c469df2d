// Walking on data and timing the walk must survive: push-back places a hair off a path
// point, paths that pass a checkpoint twice, points at one spot, frames without time, very
// long steps, no checkpoint in the checkpoint scheme, and speeds that never arrive.
#include "engine/scene/Behaviour.h"
#include "support/RoomFixture.h"

#include <gmock/gmock.h>

#include <cmath>

namespace vz::test {
namespace {

using Enumerations::MovementType;

class Walking : public RoomFixture {
protected:
    void Walk(double seconds) {
        Down();
        Seconds(seconds);
        Up();
        RunUntil([&] { return !Path().IsMoving(); }, 3.0);
    }
    bool Finite(Vec3 p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }
};

// A checkpoint a hair beside its path point (float arithmetic of placed and parented
// objects) still sends her back onto that point, and the walk goes on from it; an exact
// comparison would never match.
TEST_F(Walking, APushBackPlaceBesideAPathPointLandsOnThatPoint) {
    for (MovementType scheme : {MovementType::GRID_MOVE, MovementType::CHECKPOINT_MOVE}) {
        SCOPED_TRACE(EnumName(scheme));
        TearDown();
        SetUp();
        Heroine();
        Room("Room", {.points = StraightPath(8), .checkpoints = {Vec3(0.0003f, 0, 2.0002f)}});
        Enter("Room", scheme);
        Seconds(0.1);
        if (scheme == MovementType::GRID_MOVE) Walk(1.8);
        else {
            Tap();
            RunUntil([&] { return !Movement<MoveOnCheckpoint>().WalkSequenceRunning(); });
            Tap();
            Seconds(0.5);
        }
        ASSERT_GT(Position().z, 2.5f);
        Hit();
        ASSERT_TRUE(RunUntil([&] { return !Path().IsHit(); }, 2.0));
        EXPECT_EQ(Position(), Vec3(0, 0, 2));
        EXPECT_EQ(Path().IndexInPathToMove(), 3);
        EXPECT_EQ(log.CountAtLeast(LogLevel::Warning), 0);
    }
}

// Two path points beside one checkpoint count it twice on the way; the counts stop at the
// last checkpoint, nothing is highlighted past the end, and a hit still finds its place.
TEST_F(Walking, APathPassingACheckpointTwiceNeverCountsPastTheLastOne) {
    for (MovementType scheme : {MovementType::GRID_MOVE, MovementType::CHECKPOINT_MOVE}) {
        SCOPED_TRACE(EnumName(scheme));
        TearDown();
        SetUp();
        Heroine();
        Room("Room", {.points = {Vec3(0, 0, 0), Vec3(0, 0, 1), Vec3(0, 0, 1.08f), Vec3(0, 0, 2), Vec3(0, 0, 3), Vec3(0, 0, 4)},
                      .checkpoints = {Vec3(0, 0, 1)}});
        Enter("Room", scheme);
        Seconds(0.1);
        if (scheme == MovementType::GRID_MOVE) Walk(1.4);
        else
            for (int i = 0; i < 3; ++i) {
                Tap();
                RunUntil([&] { return !Movement<MoveOnCheckpoint>().WalkSequenceRunning(); });
            }
        ASSERT_GT(Position().z, 1.5f);
        EXPECT_EQ(Path().IndexForPositionIfHit(), 0);
        if (scheme == MovementType::CHECKPOINT_MOVE) {
            EXPECT_EQ(Movement<MoveOnCheckpoint>().IndexInCheckpoint(), 1);
            EXPECT_THAT(Journal::With("lit"), ::testing::ElementsAre("lit C0"));
        }
        Hit();
        ASSERT_TRUE(RunUntil([&] { return !Path().IsHit(); }, 2.0));
        EXPECT_EQ(Position(), Vec3(0, 0, 1));
        EXPECT_EQ(Path().IndexInPathToMove(), 2);
    }
}

// Two points at one spot give a zero walking direction: she passes them, never NaN.
TEST_F(Walking, PointsAtOneSpotGiveNoDirectionAndSheWalksOnPastThem) {
    for (MovementType scheme : {MovementType::GRID_MOVE, MovementType::FREE_MOVE, MovementType::CHECKPOINT_MOVE}) {
        SCOPED_TRACE(EnumName(scheme));
        TearDown();
        SetUp();
        Heroine();
        Room("Room", {.points = {Vec3(0, 0, 0), Vec3(0, 0, 1), Vec3(0, 0, 1), Vec3(0, 0, 2), Vec3(0, 0, 3)}});
        Enter("Room", scheme);
        Seconds(0.1);
        bool finite = true;
        for (int attempt = 0; attempt < 6 && !Path().ArrivedAtEnd(); ++attempt) {
            Down();
            for (int i = 0; i < 100 && !Path().ArrivedAtEnd(); ++i) {
                runtime->Frame();
                finite = finite && Finite(Position()) && Finite(Her().Forward());
            }
            Up();
            RunUntil([&] { return !Path().IsMoving(); }, 2.0);
        }
        EXPECT_TRUE(finite);
        EXPECT_TRUE(Path().ArrivedAtEnd());
        EXPECT_LT(glm::distance(Position(), Vec3(0, 0, 3)), 0.21f);
    }
}

// A frame without time (the game paused while she walks) tells nothing about her speed.
TEST_F(Walking, AFrameWithoutTimeKeepsTheMeasuredSpeed) {
    for (MovementType scheme : {MovementType::GRID_MOVE, MovementType::CHECKPOINT_MOVE}) {
        SCOPED_TRACE(EnumName(scheme));
        TearDown();
        SetUp();
        Heroine();
        Room("Room", {.points = StraightPath(10), .checkpoints = {Vec3(0, 0, 8)}});
        Enter("Room", scheme);
        Seconds(0.1);
        Down();
        Seconds(0.5);
        auto speed = [&] {
            return scheme == MovementType::GRID_MOVE ? Movement<MoveOnGrid>().MovementOffset() : Movement<MoveOnCheckpoint>().MovementOffset();
        };
        ASSERT_NEAR(speed(), kRunSpeed, 1e-3f);
        Time::SetScale(0.f);
        Frames(5);
        EXPECT_NEAR(speed(), kRunSpeed, 1e-3f);
        Time::SetScale(1.f);
        Up();
    }
}

// The cheat speed (or one very long frame) carries her further in a frame than the
// arrival distance: each step stops at the point she walks to, so she never overshoots.
TEST_F(Walking, AStepLongerThanTheArrivalDistanceStopsAtThePoint) {
    for (MovementType scheme : {MovementType::GRID_MOVE, MovementType::FREE_MOVE}) {
        SCOPED_TRACE(EnumName(scheme));
        TearDown();
        SetUp();
        Heroine();
        Room("Room", {.points = StraightPath(6)});
        Enter("Room", scheme);
        Parameters().SetMovementSpeed(60.f);   // 150 units a second: 3 units a frame
        Seconds(0.1);
        if (scheme == MovementType::GRID_MOVE) {
            Tap();
            ASSERT_TRUE(RunUntil([&] { return !Path().IsMoving(); }, 1.0));
            EXPECT_EQ(Position(), Vec3(0, 0, 1));
        }
        Down();
        ASSERT_TRUE(RunUntil([&] { return Path().ArrivedAtEnd(); }, 2.0));
        Up();
        Frames(3);
        EXPECT_LT(glm::distance(Position(), Vec3(0, 0, 5)), 0.21f);
        EXPECT_FALSE(Path().IsMoving());
    }
}

TEST_F(Walking, TheCheckpointSchemeWithoutCheckpointsWalksLegAfterLegToTheEnd) {
    Heroine();
    Room("Room", {.points = StraightPath(5)});
    Enter("Room", MovementType::CHECKPOINT_MOVE);
    EXPECT_TRUE(log.Contains("Scene Room has no checkpoint for the checkpoint scheme; each tap walks on to the end of the path"));
    EXPECT_TRUE(Journal::With("lit").empty());
    Seconds(0.1);
    Tap();
    ASSERT_TRUE(RunUntil([&] { return Path().ArrivedAtEnd() && !Path().IsMoving(); }, 4.0));
    EXPECT_EQ(Position(), Vec3(0, 0, 4));
    Hit();   // no checkpoint reached: no push-back
    Frames(10);
    EXPECT_EQ(Position(), Vec3(0, 0, 4));
}

// A push-back speed of 0 puts her back at once; a slow-down rate of 0 changes her speed at
// once. Each is said once, however often it happens.
TEST_F(Walking, SpeedsThatNeverArriveArriveAtOnceWithOneWarning) {
    Heroine(R"({":PlayerParameters": {"_movebackSpeed": 0}, ":PlayerController": {"_speedChangeFactor": 0}})");
    Room("Room", {.points = StraightPath(8), .checkpoints = {Vec3(0, 0, 2)}});
    Enter("Room");
    Parameters().SetCurrentHp(10);
    for (int round = 0; round < 2; ++round) {
        Walk(1.6);
        ASSERT_GT(Position().z, 2.5f);
        Hit();
        EXPECT_EQ(Parameters().MovementSpeed(), 0.5f);   // at once
        Frames(2);
        EXPECT_FALSE(Path().IsHit());
        EXPECT_EQ(Position(), Vec3(0, 0, 2));
        ASSERT_TRUE(RunUntil([&] { return Parameters().MovementSpeed() == 1.f; }, 1.0));
    }
    EXPECT_EQ(log.Count("The push-back speed 0 never arrives; the heroine is put back at once"), 1);
    EXPECT_EQ(log.Count("The slow-down rate 0 never arrives; the heroine's speed changes at once"), 1);
}

} // namespace
} // namespace vz::test
