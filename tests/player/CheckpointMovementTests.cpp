// The checkpoint scheme: a tap walks to the next checkpoint, highlighting moves along,
// push-back to the last checkpoint reached, and walks frozen by pauses resume.
#include "engine/time/Scheduler.h"
#include "game/services/InternetChecker.h"
#include "support/RoomFixture.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

using Enumerations::MovementType;
using ::testing::ElementsAre;

// Walks the heroine along a straight path whose checkpoints C0 and C1 lie at z = 3 and z = 6, and
// checks where taps, hits, pauses, lost connections and death leave her. A tap starts a walk
// sequence that covers the points up to the next checkpoint, or to the end of the path after the
// last one. The tests watch that sequence through the walker's flags, her position and the
// scheduler's count of active work. Interruptions either freeze the sequence for a later resume,
// or end it, as a hit or death does.
class Checkpoints : public RoomFixture {
protected:
    // Ten points along +z, checkpoints on points 3 and 6.
    void EnterRoom() {
        Heroine();
        Room("Room", {.points = StraightPath(10), .checkpoints = {Vec3(0, 0, 3), Vec3(0, 0, 6)}});
        Enter("Room", MovementType::CHECKPOINT_MOVE);
        Seconds(0.1);
    }
    MoveOnCheckpoint& Walker() { return Movement<MoveOnCheckpoint>(); }
    // The highlight is read from the marker animator's "Start" flag. The marker must exist, since
    // the lookup is not checked for null.
    bool Lit(const std::string& checkpoint) {
        return runtime->FindByPath(checkpoint)->GetComponent<Animator>()->GetBool("Start");
    }
    // Both flags must be down, because a paused walk stands still while its sequence still runs.
    // Gives false if that does not happen within `seconds`.
    bool WalkUntilStopped(double seconds = 5.0) {
        return RunUntil([&] { return !Walker().WalkSequenceRunning() && !Walker().IsMoving(); }, seconds);
    }
};

TEST_F(Checkpoints, OneTapWalksEveryPointToTheNextCheckpointAndASecondTapDuringTheWalkDoesNothing) {
    EnterRoom();
    EXPECT_NE(runtime->FindByPath("C0"), nullptr);   // the markers stay in this scheme
    Tap();
    Seconds(0.5);
    EXPECT_TRUE(Walker().WalkSequenceRunning());
    Tap();
    ASSERT_TRUE(WalkUntilStopped());
    EXPECT_EQ(Position(), Vec3(0, 0, 3));
    EXPECT_EQ(Walker().IndexInCheckpoint(), 1);
    // She stands on point 3, so the next point to walk to is 4, and the next checkpoint is index
    // 1, C1.
    EXPECT_EQ(Walker().IndexInPathToMove(), 4);
    // A further second shows that the tap made during the walk was not kept and played afterwards.
    Seconds(1.0);
    EXPECT_EQ(Position(), Vec3(0, 0, 3));
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty log.
    EXPECT_EQ(log.CountAtLeast(LogLevel::Warning), 0) << log.Lines().front().text;
}

TEST_F(Checkpoints, HighlightingMovesAlongAndTheLastCheckpointStaysLit) {
    EnterRoom();
    EXPECT_THAT(Journal::With("lit"), ElementsAre("lit C0"));
    EXPECT_TRUE(Lit("C0"));
    EXPECT_FALSE(Lit("C1"));
    Tap();
    ASSERT_TRUE(WalkUntilStopped());
    EXPECT_THAT(Journal::With("lit"), ElementsAre("lit C0", "lit C1"));
    runtime->Frame();
    EXPECT_FALSE(Lit("C0"));
    EXPECT_TRUE(Lit("C1"));
    Tap();
    ASSERT_TRUE(WalkUntilStopped());
    EXPECT_EQ(Position(), Vec3(0, 0, 6));
    EXPECT_THAT(Journal::With("lit"), ElementsAre("lit C0", "lit C1"));   // nothing past the last
    EXPECT_TRUE(Lit("C1"));
    Tap();   // on to the end of the path, where no checkpoint is
    ASSERT_TRUE(WalkUntilStopped());
    EXPECT_TRUE(Walker().ArrivedAtEnd());
    EXPECT_EQ(Position(), Vec3(0, 0, 9));
}

TEST_F(Checkpoints, NamingAnObjectThatIsNoCheckpointTurnsEveryHighlightOff) {
    EnterRoom();
    ASSERT_TRUE(Lit("C0"));
    // The heroine's own object stands in for something that is no checkpoint. With no marker
    // matching it, C0 goes dark and C1 stays dark.
    InGameEvents::OnCheckpointStartAnimation(&Her());
    EXPECT_FALSE(Lit("C0"));
    EXPECT_FALSE(Lit("C1"));
}

TEST_F(Checkpoints, AHitPushesHerBackToTheLastCheckpointReached) {
    EnterRoom();
    Tap();
    ASSERT_TRUE(WalkUntilStopped());
    Tap();
    // 4.5 lies between C0 at 3 and C1 at 6, so the push-back has ground to cover and C0 is the
    // only checkpoint reached.
    ASSERT_TRUE(RunUntil([&] { return Position().z > 4.5f; }, 3.0));
    Hit();
    runtime->Frame();
    EXPECT_FALSE(Walker().WalkSequenceRunning());
    ASSERT_TRUE(RunUntil([&] { return !Walker().IsHit(); }, 2.0));
    EXPECT_EQ(Position(), Vec3(0, 0, 3));
    // The path index goes back along with her position. Otherwise the next tap would skip the
    // points between 3 and where she was hit.
    EXPECT_EQ(Walker().IndexInPathToMove(), 4);
    Tap();
    ASSERT_TRUE(WalkUntilStopped());
    EXPECT_EQ(Position(), Vec3(0, 0, 6));
}

// Before the first checkpoint there is nothing to go back to, in both schemes that push back.
TEST_F(Checkpoints, AHitBeforeTheFirstCheckpointDoesNotPushBack) {
    for (MovementType scheme : {MovementType::GRID_MOVE, MovementType::CHECKPOINT_MOVE}) {
        SCOPED_TRACE(EnumName(scheme));
        // The framework has already run SetUp once, so the fixture is taken down and built again
        // to give each scheme a fresh room. The last SetUp is matched by the framework's own
        // TearDown.
        TearDown();
        SetUp();
        Heroine();
        Room("Room", {.points = StraightPath(10), .checkpoints = {Vec3(0, 0, 3), Vec3(0, 0, 6)}});
        Enter("Room", scheme);
        Seconds(0.1);
        Down();
        ASSERT_TRUE(RunUntil([&] { return Position().z > 1.5f; }, 3.0));
        Up();
        Hit();
        runtime->Frame();
        EXPECT_FALSE(Path().IsHit());   // cleared at once: nowhere to go back to
        const float there = Position().z;
        bool back = false;
        // Watches every frame instead of only the last, so a short slip backwards is caught even
        // if she returned to the same place.
        for (int i = 0; i < 50; ++i) {
            runtime->Frame();
            back = back || Position().z < there;
        }
        EXPECT_FALSE(back);
        EXPECT_FALSE(Path().IsHit());
    }
}

// A full-screen advertisement (paused, then resumed with AdFinished) and a tutorial text
// (paused, then resumed alone) both freeze the walk and resume the same leg.
TEST_F(Checkpoints, APauseFreezesTheWalkAndItResumesTheSameLeg) {
    for (bool withAd : {true, false}) {
        SCOPED_TRACE(withAd ? "advertisement" : "tutorial");
        TearDown();
        SetUp();
        EnterRoom();
        Tap();
        ASSERT_TRUE(RunUntil([&] { return Position().z > 1.3f; }, 3.0));
        Pause(true);
        runtime->Frame();
        const Vec3 frozen = Position();
        Seconds(2.0);
        EXPECT_EQ(Position(), frozen);
        // Frozen but not ended: the sequence must still count as running, so that the resume can
        // finish the same leg.
        EXPECT_TRUE(Walker().WalkSequenceRunning());
        Pause(false);
        // With an advertisement two resume signals arrive, the end of the pause and then this
        // event, and together they must still give one walk.
        if (withAd) InGameEvents::OnAdFinished();
        ASSERT_TRUE(WalkUntilStopped());
        EXPECT_EQ(Position(), Vec3(0, 0, 3));
        EXPECT_EQ(Walker().IndexInCheckpoint(), 1);
        // Nothing may be left in the scheduler; a second walk started by the extra signal would
        // show up here.
        EXPECT_EQ(runtime->GetScheduler().ActiveCount(), 0);
    }
}

TEST_F(Checkpoints, AResumeWhileALegRunsNeverStartsASecondLeg) {
    EnterRoom();
    Tap();
    Seconds(0.3);
    ASSERT_TRUE(Walker().WalkSequenceRunning());
    InGameEvents::OnAdFinished();
    InGameEvents::OnAdFinished();
    InternetChecker::OnInternetConnectionChanged.Raise(InternetStatus::HAS_CONNECTION);
    // Three resume signals came during one leg, and still only one piece of scheduled work is
    // active.
    EXPECT_EQ(runtime->GetScheduler().ActiveCount(), 1);
    ASSERT_TRUE(WalkUntilStopped());
    EXPECT_EQ(Position(), Vec3(0, 0, 3));
    Walker().OnInternetConnectionChanged(InternetStatus::HAS_CONNECTION);   // nothing to resume now
    Seconds(0.5);
    EXPECT_EQ(Position(), Vec3(0, 0, 3));
}

TEST_F(Checkpoints, ALostConnectionStopsTheWalkAndARegainedOneWalksItOn) {
    EnterRoom();
    Tap();
    Seconds(0.3);
    InternetChecker::OnInternetConnectionChanged.Raise(InternetStatus::NO_CONNECTION);
    // Read with no frame in between, so the walk has to stop within the event itself.
    const Vec3 stopped = Position();
    Seconds(0.5);
    EXPECT_EQ(Position(), stopped);
    InternetChecker::OnInternetConnectionChanged.Raise(InternetStatus::HAS_CONNECTION);
    ASSERT_TRUE(WalkUntilStopped());
    EXPECT_EQ(Position(), Vec3(0, 0, 3));
}

TEST_F(Checkpoints, PlayerDieStopsTheWalkForTheRestOfTheScene) {
    EnterRoom();
    Tap();
    Seconds(0.3);
    InGameEvents::OnPlayerDie();
    const Vec3 there = Position();
    EXPECT_FALSE(Walker().IsMoving());
    // This event resumes a paused walk, but after death neither it nor a tap may move her. Loading
    // the room again lifts that, as the last tap shows.
    InGameEvents::OnAdFinished();   // the defeat screen's advertisement closing
    Tap();
    Seconds(1.0);
    EXPECT_EQ(Position(), there);
    Reload("Room");
    Seconds(0.1);
    Tap();
    ASSERT_TRUE(WalkUntilStopped());
    EXPECT_EQ(Position(), Vec3(0, 0, 3));
}

} // namespace
} // namespace vz::test
