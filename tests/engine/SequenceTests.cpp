// Timed sequences: waits in game and real time, stopping, chaining, and their owners.
#include "Probes.h"
#include "engine/time/Scheduler.h"
#include "support/RuntimeFixture.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

using ::testing::ElementsAre;

// Kept out of line so that it has a frame of its own, whose address tells how deep the caller is
// on the stack.
[[gnu::noinline]] std::uintptr_t StackHere() {
    return reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
}

class Stepper final : public Behaviour {
    VZ_TYPE(Stepper, Behaviour)
public:
    int cycles = 0;
    // The two start at opposite extremes, so the first cycle sets both.
    std::uintptr_t lowestStack = UINTPTR_MAX;
    std::uintptr_t highestStack = 0;

    // Start runs the body up to its first wait at once, so "start" carries the number of the frame
    // in which it was called.
    Sequence Waits(double game, double real) {
        Journal::Add("start " + std::to_string(Time::FrameCount()));
        co_await Seconds(game);
        Journal::Add("game " + std::to_string(Time::FrameCount()));
        co_await RealSeconds(real);
        Journal::Add("real " + std::to_string(Time::FrameCount()));
    }
    Sequence ZeroWait() {
        co_await Seconds(0);
        Journal::Add("after zero " + std::to_string(Time::FrameCount()));
    }
    // A cycle that starts the next one as it ends, as the traps do for hours.
    Sequence Cycle() {
        // The wait comes first so that the Start call at the end returns straight away; without it
        // each cycle would run the next one inside itself without end.
        co_await NextFrame();
        ++cycles;
        std::uintptr_t sp = StackHere();
        lowestStack = std::min(lowestStack, sp);
        highestStack = std::max(highestStack, sp);
        Start(Cycle());
    }
    // The name is taken by value because it is used after the wait, when a caller's temporary
    // would be gone.
    Sequence Child(std::string name, double wait) {
        co_await Seconds(wait);
        Journal::Add(name + " done " + std::to_string(Time::FrameCount()));
    }
    Sequence Parent() {
        // Awaiting holds the parent until the child is done, while Start further down lets the
        // spawned child run beside it.
        co_await Child("child", 0.05);
        Journal::Add("parent resumes " + std::to_string(Time::FrameCount()));
        Start(Child("spawned", 1.0));
        co_await Seconds(1.0);
        Journal::Add("parent done");
    }
};

class Sequences : public RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        // The type has to be registered before the scene that names it is loaded.
        TypeRegistry::Instance().Add<Stepper>();
        content->AddScene("A", R"({"objects": [{"name": "S", "components": [{"type": "Stepper"}]}]})");
        Start();
        // A fixed 0.1 s per frame turns each wait into a frame count the tests can state exactly.
        runtime->SetFrameClock(std::make_unique<SimulatedFrameClock>(0.1));
        LoadNow("A");
        stepper = runtime->FindByPath("S")->GetComponent<Stepper>();
    }
    Stepper* stepper = nullptr;
};

TEST_F(Sequences, AWaitResumesInTheFirstFrameThatReachesIt) {
    stepper->Start(stepper->Waits(0.3, 0.2));
    runtime->RunFrames(6);
    // Frames are 0.1 s apart: 0.3 s of game time is reached in frame 3, 0.2 s more in frame 5.
    EXPECT_THAT(Journal::Entries(), ElementsAre("start 0", "game 3", "real 5"));
}

TEST_F(Sequences, AZeroWaitStillYieldsToTheNextFrame) {
    // Moves the count to 1 first, so the entry "after zero 2" shows the wait ended in the
    // following frame and not within Start.
    runtime->Frame();
    stepper->Start(stepper->ZeroWait());
    EXPECT_TRUE(Journal::Entries().empty());
    runtime->Frame();
    EXPECT_THAT(Journal::Entries(), ElementsAre("after zero 2"));
}

TEST_F(Sequences, TimeScaleZeroFreezesGameWaitsButNotRealWaits) {
    // Started at game time 0 with 0.2 s to wait. Frames 1 to 14 run at scale 0 and add nothing, so
    // it passes in the second frame after the scale is restored, frame 16.
    stepper->Start(stepper->Waits(0.2, 0.0));
    Time::SetScale(0.f);
    runtime->RunFrames(10);
    EXPECT_THAT(Journal::Entries(), ElementsAre("start 0"));
    stepper->Start(stepper->Waits(0.0, 0.0));   // the game wait of 0 s still passes (its time is reached)
    runtime->Frame();
    EXPECT_THAT(Journal::Entries(), ElementsAre("start 0", "start 10", "game 11"));
    Journal::Clear();

    struct Real {
        static Sequence Run(Stepper&) {
            co_await RealSeconds(0.3);
            Journal::Add("real while paused " + std::to_string(Time::FrameCount()));
        }
    };
    // Started in frame 11, so 0.3 s of real time is reached in frame 14 although the scale is
    // still 0. The "real 12" before it comes from the sequence with zero waits.
    stepper->Start(Real::Run(*stepper));
    runtime->RunFrames(3);
    EXPECT_THAT(Journal::Entries(), ElementsAre("real 12", "real while paused 14"));
    Time::SetScale(1.f);
    runtime->RunFrames(2);
    EXPECT_THAT(Journal::With("game"), ElementsAre("game 16"));
}

TEST_F(Sequences, AChainOfCyclesNeverGrowsTheStack) {
    stepper->Start(stepper->Cycle());
    runtime->RunFrames(5000);
    EXPECT_EQ(stepper->cycles, 5000);
    // Each cycle runs from the scheduler at the same depth; a growing chain would reach
    // hundreds of kilobytes down by now.
    EXPECT_LT(stepper->highestStack - stepper->lowestStack, 4096u);
    // Finished cycles must be gone as well: after 5000 of them just the one now waiting is left.
    EXPECT_EQ(runtime->GetScheduler().ActiveCount(), 1);
}

TEST_F(Sequences, ARecordUsedAgainCarriesNothingOfTheSequenceThatEnded) {
    // Ended sequences' frames and task records serve the next starts: a new sequence starts
    // with a fresh wait, and the ended one's handle neither runs nor stops it.
    SequenceHandle ended = stepper->Start(stepper->Child("first", 0.0));
    bool open = false;
    auto gate = [&open] { return open; };
    SequenceHandle waiting = stepper->Start([](auto ready) -> Sequence {
        co_await Until(ready);
        Journal::Add("gate " + std::to_string(Time::FrameCount()));
    }(gate));
    runtime->RunFrames(2);
    EXPECT_FALSE(runtime->GetScheduler().IsRunning(ended));
    stepper->Stop(waiting);
    runtime->Frame();   // both records free now
    SequenceHandle next = stepper->Start(stepper->Waits(0.3, 0.0));
    SequenceHandle other = stepper->Start(stepper->Child("second", 0.1));
    EXPECT_NE(next.id, ended.id);
    stepper->Stop(ended);
    stepper->Stop(waiting);
    open = true;
    runtime->RunFrames(4);
    EXPECT_FALSE(runtime->GetScheduler().IsRunning(other));
    EXPECT_THAT(Journal::Entries(), ElementsAre("first done 1", "start 3", "second done 4", "game 6", "real 7"));
}

TEST_F(Sequences, StopAllEndsChainedAndStartedSequences) {
    stepper->Start(stepper->Cycle());
    stepper->Start(stepper->Parent());
    runtime->RunFrames(3);
    EXPECT_EQ(runtime->GetScheduler().ActiveCount(), 3);   // the cycle, the parent, the one it started
    stepper->StopAllSequences();
    int cycles = stepper->cycles;
    // 30 frames are 3 s, longer than the 1 s waits of the parent and its spawned child, so a
    // survivor would have shown itself.
    runtime->RunFrames(30);
    EXPECT_EQ(stepper->cycles, cycles);
    EXPECT_EQ(runtime->GetScheduler().ActiveCount(), 0);
    EXPECT_TRUE(Journal::With("parent done").empty());
}

TEST_F(Sequences, AwaitedSequencesRunToTheirEndInsideTheParent) {
    stepper->Start(stepper->Parent());
    // The child's 0.05 s is reached in frame 1 and the parent goes on in that same frame. The
    // spawned child's 1 s counts from there and ends in frame 11.
    runtime->RunFrames(25);
    EXPECT_THAT(Journal::Entries(), ElementsAre("child done 1", "parent resumes 1", "parent done", "spawned done 11"));
}

TEST_F(Sequences, StoppingOneSequenceLeavesTheOthers) {
    SequenceHandle a = stepper->Start(stepper->Waits(0.2, 0));
    stepper->Start(stepper->Child("b", 0.2));
    // "start 0" is already in the journal by now, as it was written inside Start; what the stop
    // prevents is the "game" entry.
    stepper->Stop(a);
    stepper->Stop(a);   // twice is harmless
    runtime->RunFrames(3);
    EXPECT_THAT(Journal::Entries(), ElementsAre("start 0", "b done 2"));
}

TEST_F(Sequences, DeactivatingTheOwnerStopsItsSequencesAndDestroyingEndsThem) {
    stepper->Start(stepper->Cycle());
    runtime->Frame();
    stepper->Object().SetActive(false);
    runtime->RunFrames(3);
    EXPECT_EQ(stepper->cycles, 1);
    EXPECT_EQ(runtime->GetScheduler().ActiveCount(), 0);
    stepper->Object().SetActive(true);
    // Nothing restarts by itself; and starting on an inactive object does nothing.
    stepper->Object().SetActive(false);
    // The returned handle is false when nothing was started.
    EXPECT_FALSE(stepper->Start(stepper->Cycle()));
    stepper->Object().SetActive(true);
    stepper->Start(stepper->Cycle());
    Objects::Destroy(&stepper->Object());
    // The frame lets the destruction take effect; the stepper pointer must not be used after it.
    runtime->Frame();
    EXPECT_EQ(runtime->GetScheduler().ActiveCount(), 0);
}

} // namespace
} // namespace vz::test
