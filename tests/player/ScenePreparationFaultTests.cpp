// Scene data the walk cannot use as it stands: checkpoints off the path, a missing start
// marker or path, a stored scheme the heroine has no component for. Each is reported and
// the room stays playable.
#include "game/player/MovementAdapter.h"
#include "support/RoomFixture.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

using Enumerations::MovementType;

class ScenePreparation : public RoomFixture {};

// A checkpoint that lies on no path point is named in a warning and left out of the walk;
// outside the checkpoint scheme it goes like every checkpoint.
TEST_F(ScenePreparation, ACheckpointOffThePathIsLeftOutOfTheOrderWithAWarning) {
    for (MovementType scheme : {MovementType::GRID_MOVE, MovementType::CHECKPOINT_MOVE}) {
        SCOPED_TRACE(EnumName(scheme));
        TearDown();
        SetUp();
        Heroine();
        Room("Room", {.points = StraightPath(8), .checkpoints = {Vec3(0, 0, 2), Vec3(3, 0, 4), Vec3(0, 0, 5)}});
        Enter("Room", scheme);
        EXPECT_EQ(Path().AllCheckpointsByOrder().size(), 2u);
        EXPECT_THAT(Path().PositionsToMoveIfIsHit(), ::testing::ElementsAre(Vec3(0, 0, 2), Vec3(0, 0, 5)));
        EXPECT_EQ(log.Count("Checkpoint C1 at (3, 0, 4) lies on no path point and is left out of the walk"), 1);
        runtime->Frame();
        const bool kept = scheme == MovementType::CHECKPOINT_MOVE;
        EXPECT_EQ(runtime->FindByPath("C1") != nullptr, kept);
        EXPECT_EQ(runtime->FindByPath("C0") != nullptr, kept);
    }
}

TEST_F(ScenePreparation, CheckpointsAreOrderedAlongThePathNotInTheOrderTheSceneListsThem) {
    Heroine();
    Room("Room", {.points = StraightPath(8), .checkpoints = {Vec3(0, 0, 6), Vec3(0, 0, 2), Vec3(0, 0, 4)}});
    Enter("Room", MovementType::CHECKPOINT_MOVE);
    std::vector<std::string> names;
    for (const auto& c : Path().AllCheckpointsByOrder()) names.push_back(c->Name());
    EXPECT_THAT(names, ::testing::ElementsAre("C1", "C2", "C0"));
}

TEST_F(ScenePreparation, ThePathIsOrderedByNearestNeighbourFromTheStartMarker) {
    Heroine();
    // Listed out of order, with the start marker beside the first point.
    Room("Room", {.points = {Vec3(0, 0, 2), Vec3(0, 0, 0), Vec3(1, 0, 3), Vec3(0, 0, 1)}, .start = Vec3(0.1f, 0, -0.1f)});
    Enter("Room");
    EXPECT_THAT(Path().AllPathsByOrder(), ::testing::ElementsAre(Vec3(0, 0, 0), Vec3(0, 0, 1), Vec3(0, 0, 2), Vec3(1, 0, 3)));
    EXPECT_EQ(Position(), Vec3(0, 0, 0));
    EXPECT_EQ(Path().PathToMove(), Vec3(0, 0, 1));
}

TEST_F(ScenePreparation, WithoutAStartMarkerThePathStartsAtItsFirstPointFound) {
    Heroine();
    Room("Room", {.points = {Vec3(0, 0, 2), Vec3(0, 0, 0), Vec3(0, 0, 1)}, .startMarker = false});
    Enter("Room");
    EXPECT_TRUE(log.Contains("Scene Room has no start marker (StartPath); its path starts at its first point"));
    EXPECT_THAT(Path().AllPathsByOrder(), ::testing::ElementsAre(Vec3(0, 0, 2), Vec3(0, 0, 1), Vec3(0, 0, 0)));
    EXPECT_EQ(Position(), Vec3(0, 0, 2));
    Tap();
    ASSERT_TRUE(RunUntil([&] { return Path().IndexInPathToMove() == 2 && !Path().IsMoving(); }, 2.0));
    EXPECT_EQ(Position(), Vec3(0, 0, 1));
}

// No point: she stays where she is and nothing moves her; one point: she stands on it, at
// the end of the path at once.
TEST_F(ScenePreparation, APathOfNoneOrOnePointIsReportedAndLeavesHerAtTheEnd) {
    struct Case {
        const char* name;
        std::vector<Vec3> points;
        Vec3 expected;
        const char* message;
    };
    const Case cases[] = {
        {"no points", {}, Vec3(0, 0, 3), "Scene Bare has no path points: the heroine stays where she is and cannot move"},
        {"one point", {Vec3(2, 0, 7)}, Vec3(2, 0, 7), "Scene Bare has a single path point: the heroine stands at its end"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Heroine();
        Room("Room", {.points = StraightPath(5)});
        Room("Bare", {.points = c.points, .startMarker = !c.points.empty()});
        Enter("Room");
        Down();
        ASSERT_TRUE(RunUntil([&] { return Path().IndexInPathToMove() == 3; }, 3.0));
        Up();
        RunUntil([&] { return !Path().IsMoving(); });
        ASSERT_EQ(Position(), Vec3(0, 0, 3));
        Reload("Bare");
        EXPECT_TRUE(log.Contains(c.message));
        EXPECT_EQ(Position(), c.expected);
        EXPECT_TRUE(Path().ArrivedAtEnd());
        Down();
        Seconds(0.5);
        EXPECT_EQ(Position(), c.expected);
        EXPECT_FALSE(Path().IsMoving());
        Up();
    }
}

TEST_F(ScenePreparation, AStoredSchemeWithoutAComponentFallsBackToTheGridWithoutStoringIt) {
    struct Case {
        const char* name;
        int stored;
        std::vector<std::string> components;
    };
    const Case cases[] = {
        {"a value outside the scheme list", 7, {"FREE_MOVE", "GRID_MOVE", "CHECKPOINT_MOVE"}},
        {"a scheme the heroine lacks", 2, {"FREE_MOVE", "GRID_MOVE"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Heroine("{}", c.components);
        Room("Room", {.points = StraightPath(5), .checkpoints = {Vec3(0, 0, 2)}});
        PlayerData::SetSelectedMovement(c.stored);
        Start();
        runtime->SetFrameClock(std::make_unique<SimulatedFrameClock>(kFrame));
        LoadNow("Boot");
        runtime->Frame();
        InstantiateRequiredObjects::Instance->InstantiateObjectsForScene();
        LoadNow("Room");
        runtime->Frame();
        EXPECT_EQ(log.Count("Stored movement type " + std::to_string(c.stored) + " has no movement component; the heroine uses GRID_MOVE"), 1);
        EXPECT_EQ(Controller().GetMoveCharacter(), &Movement<MoveOnGrid>());
        EXPECT_TRUE(Movement<MoveOnGrid>().Enabled());
        EXPECT_FALSE(Movement<MoveOnTap>().Enabled());
        EXPECT_EQ(PlayerData::SelectedMovement(), c.stored);
        EXPECT_EQ(runtime->FindByPath("C0"), nullptr);   // the grid scheme's scene preparation
        Tap();
        ASSERT_TRUE(RunUntil([&] { return Path().IndexInPathToMove() == 2 && !Path().IsMoving(); }, 2.0));
    }
}

TEST_F(ScenePreparation, ARequiredObjectWithoutATemplateIsNamedWhenARoomNeedsItAndTheRestCome) {
    // The list names templates that are built when the first room needs them (not at the
    // game's start); one that does not exist is reported then, by name, and the room gets
    // the others.
    content->AddScene("Boot", R"({"objects": [{"name": "Services", "components": [
        {"type": "InstantiateRequiredObjects", "_listForInstantiateObjectsInScene": ["PlayerControlManager", "NoSuchManager", "PathManager", "CheckPointsManager"]}]}]})");
    Heroine();
    Room("Room", {.points = StraightPath(5)});
    Start();
    runtime->SetFrameClock(std::make_unique<SimulatedFrameClock>(kFrame));
    LoadNow("Boot");
    runtime->Frame();
    EXPECT_EQ(runtime->FindByPath("PathManager"), nullptr);
    EXPECT_EQ(log.Count("Cannot spawn template \"NoSuchManager\": it is missing"), 0);
    InstantiateRequiredObjects::Instance->InstantiateObjectsForScene();
    EXPECT_EQ(log.Count("Cannot spawn template \"NoSuchManager\": it is missing"), 1);
    EXPECT_EQ(InstantiateRequiredObjects::Instance->ObjectsOnScene().size(), 3u);
    LoadNow("Room");
    runtime->Frame();
    ASSERT_NE(runtime->FindByPath("PathManager"), nullptr);
    Tap();
    EXPECT_TRUE(RunUntil([&] { return Path().IndexInPathToMove() >= 1; }, 2.0));
}

TEST_F(ScenePreparation, SwitchingTheSchemeSwitchesTheOldComponentOff) {
    Heroine();
    Room("Room", {.points = StraightPath(5)});
    Enter("Room");
    ASSERT_TRUE(Her().GetComponent<MovementAdapter>()->AdaptMovementType(MovementType::FREE_MOVE));
    EXPECT_EQ(PlayerData::SelectedMovement(), static_cast<int>(MovementType::FREE_MOVE));
    EXPECT_TRUE(Movement<MoveOnTap>().Enabled());
    EXPECT_FALSE(Movement<MoveOnGrid>().Enabled());
    Reload("Room");
    Down();
    Seconds(0.3);
    Up();
    const Vec3 stop = Position();
    EXPECT_GT(stop.z, 0.f);
    EXPECT_LT(stop.z, 0.9f);   // the free scheme stops where the finger lifts
}

} // namespace
} // namespace vz::test
