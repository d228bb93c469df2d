// The grid scheme: a tap walks one point, holding walks on, the interface keeps its taps,
// pauses keep input off until the finger is lifted, and the push-back after a hit.
#include "engine/ui/UiSystem.h"
#include "support/RoomFixture.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

using Enumerations::MovementType;

class Grid : public RoomFixture {};

TEST_F(Grid, ATapWalksExactlyOnePointSnapsOntoItAndTurnsToFaceTheNext) {
    Heroine();
    // The path turns right at its second point.
    Room("Room", {.points = {Vec3(0, 0, 0), Vec3(0, 0, 1), Vec3(1, 0, 1), Vec3(2, 0, 1)}});
    Enter("Room");
    EXPECT_EQ(Position(), Vec3(0, 0, 0));
    EXPECT_NEAR(glm::dot(Her().Forward(), Vec3(0, 0, 1)), 1.f, 1e-4f);
    EXPECT_THAT(Journal::Entries(), ::testing::Contains("start"));

    Tap();
    ASSERT_TRUE(RunUntil([&] { return !Path().IsMoving(); }, 3.0));
    EXPECT_EQ(Position(), Vec3(0, 0, 1));   // snapped exactly
    EXPECT_EQ(Path().IndexInPathToMove(), 2);
    Seconds(1.0);
    EXPECT_EQ(Position(), Vec3(0, 0, 1));   // one point only
    EXPECT_NEAR(glm::dot(Her().Forward(), Vec3(1, 0, 0)), 1.f, 1e-3f);
    EXPECT_EQ(log.CountAtLeast(LogLevel::Warning), 0) << log.Lines().front().text;
}

TEST_F(Grid, HoldingTheFingerWalksThroughSeveralPointsWithoutStopping) {
    Heroine();
    Room("Room", {.points = StraightPath(10)});
    Enter("Room");
    Down();
    bool stopped = false;
    for (int i = 0; i < 100; ++i) {   // 2 s: about five points
        runtime->Frame();
        stopped = stopped || !Path().IsMoving();
    }
    EXPECT_FALSE(stopped);
    EXPECT_GE(Path().IndexInPathToMove(), 5);
    Up();
    ASSERT_TRUE(RunUntil([&] { return !Path().IsMoving(); }, 1.0));
    const int reached = Path().IndexInPathToMove() - 1;
    EXPECT_EQ(Position(), Path().AllPathsByOrder()[static_cast<std::size_t>(reached)]);   // stops on the point it walks to
}

TEST_F(Grid, ATapThatBeginsOnAHudButtonMovesNothing) {
    Heroine();
    Room("Room", {.points = StraightPath(4),
                  .extra = {R"({"name": "HUD", "components": [{"type": "Canvas"}, {"type": "RectTransform"}], "children": [
                      {"name": "Pause", "components": [{"type": "RectTransform", "sizeDelta": [200, 200]}, {"type": "Image"}, {"type": "Button"}]}]})"}});
    Enter("Room");
    const Vec2 onButton{540.f, 960.f};
    Tap(onButton);
    Seconds(1.0);
    EXPECT_EQ(Position(), Vec3(0, 0, 0));
    EXPECT_FALSE(Path().IsMoving());
    Tap({540.f, 200.f});   // beside the button the same tap walks
    ASSERT_TRUE(RunUntil([&] { return Path().IndexInPathToMove() == 2; }, 2.0));
}

// After a pause that ends with a finger on the screen, input stays off until it is
// lifted, in every scheme (the free scheme would otherwise walk off with that finger).
TEST_F(Grid, AfterAPauseEndsWithTheFingerDownInputStaysOffUntilItIsLifted) {
    for (MovementType scheme : {MovementType::GRID_MOVE, MovementType::FREE_MOVE, MovementType::CHECKPOINT_MOVE}) {
        SCOPED_TRACE(EnumName(scheme));
        TearDown();
        SetUp();
        Heroine();
        Room("Room", {.points = StraightPath(6), .checkpoints = {Vec3(0, 0, 3)}});
        Enter("Room", scheme);
        Seconds(0.1);   // the checkpoint scheme starts with input off until the first free frame
        Pause(true);
        Down();
        Seconds(0.2);
        Pause(false);
        EXPECT_FALSE(Path().IsEnabled());
        Seconds(1.0);
        EXPECT_EQ(Position(), Vec3(0, 0, 0));
        Up();
        EXPECT_TRUE(Path().IsEnabled());
        Down();
        Seconds(0.5);
        EXPECT_GT(Position().z, 0.2f);   // a new touch walks
        Up();
    }
}

TEST_F(Grid, AHitPushesHerBackToTheLastCheckpointPositionPassedAndTheWalkGoesOnFromThere) {
    Heroine();
    Room("Room", {.points = StraightPath(8), .checkpoints = {Vec3(0, 0, 2), Vec3(0, 0, 5)}});
    Enter("Room");
    EXPECT_EQ(runtime->FindByPath("C0"), nullptr);   // outside the checkpoint scheme the markers go
    EXPECT_EQ(Path().PositionsToMoveIfIsHit().size(), 2u);
    Down();
    ASSERT_TRUE(RunUntil([&] { return Path().IndexInPathToMove() == 4; }, 5.0));   // past the first checkpoint, on to point 4
    Up();
    ASSERT_TRUE(RunUntil([&] { return !Path().IsMoving(); }, 1.0));
    EXPECT_EQ(Path().IndexForPositionIfHit(), 0);
    Hit();
    runtime->Frame();
    EXPECT_TRUE(Path().IsHit());
    ASSERT_TRUE(RunUntil([&] { return !Path().IsHit(); }, 2.0));
    EXPECT_EQ(Position(), Vec3(0, 0, 2));
    EXPECT_EQ(Path().IndexInPathToMove(), 3);
    Tap();
    ASSERT_TRUE(RunUntil([&] { return Path().IndexInPathToMove() == 4 && !Path().IsMoving(); }, 2.0));
    EXPECT_EQ(Position(), Vec3(0, 0, 3));
}

class Free : public RoomFixture {};

TEST_F(Free, LiftingTheFingerBetweenTwoPointsStopsHerThereAndHitsDoNotPushBack) {
    Heroine();
    Room("Room", {.points = StraightPath(6), .checkpoints = {Vec3(0, 0, 1)}});
    Enter("Room", MovementType::FREE_MOVE);
    Down();
    ASSERT_TRUE(RunUntil([&] { return Position().z > 1.4f; }, 3.0));
    Up();
    const Vec3 stop = Position();
    EXPECT_FALSE(Path().IsMoving());
    Seconds(1.0);
    EXPECT_EQ(Position(), stop);
    EXPECT_LT(stop.z, 1.8f);   // between points 1 and 2, on neither
    Hit();
    Seconds(0.5);
    EXPECT_EQ(Position(), stop);
}

// The last point stops every scheme, and the end holds until the next scene load.
TEST_F(Free, ReachingTheLastPointStopsEverySchemeUntilTheNextLoad) {
    for (MovementType scheme : {MovementType::GRID_MOVE, MovementType::FREE_MOVE, MovementType::CHECKPOINT_MOVE}) {
        SCOPED_TRACE(EnumName(scheme));
        TearDown();
        SetUp();
        Heroine();
        Room("Room", {.points = StraightPath(3), .checkpoints = {Vec3(0, 0, 1)}});
        Enter("Room", scheme);
        Seconds(0.1);
        for (int attempt = 0; attempt < 4 && !Path().ArrivedAtEnd(); ++attempt) {
            Down();
            RunUntil([&] { return Path().ArrivedAtEnd() || !Path().IsMoving(); }, 3.0);
            Up();
            RunUntil([&] { return !Path().IsMoving(); }, 2.0);
        }
        ASSERT_TRUE(Path().ArrivedAtEnd());
        Down();
        Seconds(1.0);
        EXPECT_FALSE(Path().IsMoving());
        EXPECT_TRUE(Path().ArrivedAtEnd());
        EXPECT_NEAR(glm::distance(Position(), Vec3(0, 0, 2)), 0.f, 0.21f);
        Up();
        Reload("Room");
        EXPECT_FALSE(Path().ArrivedAtEnd());
        EXPECT_EQ(Position(), Vec3(0, 0, 0));
    }
}

} // namespace
} // namespace vz::test
