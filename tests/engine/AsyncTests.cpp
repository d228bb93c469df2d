// The main-thread queue, tasks and their continuations, real-time delays and the
// background poller: where work runs, when, and that nothing outlives the runtime.
#include "Probes.h"
#include "engine/async/BackgroundPoller.h"
#include "engine/async/Delay.h"
#include "engine/async/MainThread.h"
#include "engine/async/Task.h"
#include "support/RuntimeFixture.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace vz::test {
namespace {

using ::testing::ElementsAre;

// Runs main-thread posting, task continuations, delays and the background poller against a live
// runtime whose clock advances a fixed 0.1 s a frame. The test thread is the main thread: it calls
// Frame, and queued work runs inside that call, so a test can check state before and after one
// frame. Frame numbers count from 1 at the first Frame after Start, which is why expectations name
// exact frames. Where a real worker thread is involved, tests join it or poll with a bounded wait
// before asserting.
class Async : public RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        RegisterProbes();
        Start();
        // The clock is installed after Start because it is set on the runtime, which has to exist
        // by then. With 0.1 s steps, delay lengths translate directly into frame counts.
        runtime->SetFrameClock(std::make_unique<SimulatedFrameClock>(0.1));
        mainThread = std::this_thread::get_id();
    }
    // Frames until `done` holds, sleeping a little between them for the worker threads;
    // false when it never held (bounded: a broken poller fails the test, not the run).
    template <class P> bool FramesUntil(P done) {
        // The condition is tested before each frame, so one that already holds costs no frame. The
        // sleeps alone give a worker at least 5 seconds in total.
        for (int i = 0; i < 5000; ++i) {
            if (done()) return true;
            runtime->Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    // Unlike FramesUntil this pumps no frames, so it suits only conditions a worker thread can
    // fulfil alone; waiting here for a queued callback would run out the limit.
    template <class P> static bool WaitFor(P done) {
        for (int i = 0; i < 5000 && !done(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return done();
    }
    std::thread::id mainThread;
};

TEST_F(Async, WorkPostedFromAWorkerRunsOnTheMainThreadInTheNextFrameInOrder) {
    // Uses up frame 1, so the work posted below must report frame 2, the next one after posting.
    runtime->Frame();
    struct Ran { int order; std::thread::id thread; long long frame; };
    std::vector<Ran> ran;
    // Starts as true so that the later false can only be the worker's own answer.
    std::atomic<bool> workerIsMain{true};
    std::thread worker([&] {
        workerIsMain = MainThread::IsMainThread();
        for (int i = 1; i <= 3; ++i)
            MainThread::Post([&ran, i] { ran.push_back({i, std::this_thread::get_id(), Time::FrameCount()}); });
    });
    // The join guarantees that all three posts are queued before the frame. The queued lambdas
    // hold ran by reference, so they also have to run before this test returns.
    worker.join();
    EXPECT_FALSE(workerIsMain);
    EXPECT_TRUE(MainThread::IsMainThread());
    EXPECT_TRUE(ran.empty());   // nothing runs on the worker or before the pump
    runtime->Frame();
    ASSERT_EQ(ran.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(ran[i].order, i + 1);
        EXPECT_EQ(ran[i].thread, mainThread);
        EXPECT_EQ(ran[i].frame, 2);
    }
}

TEST_F(Async, WorkPostedByQueuedWorkWaitsForTheFollowingFrame) {
    std::vector<long long> frames;
    MainThread::Post([&] {
        frames.push_back(Time::FrameCount());
        MainThread::Post([&] { frames.push_back(Time::FrameCount()); });
    });
    // Frame 1 runs the outer work and frame 2 the nested one. The third frame shows that neither
    // runs again.
    runtime->RunFrames(3);
    EXPECT_THAT(frames, ElementsAre(1, 2));
}

TEST_F(Async, QueuedWorkThatThrowsIsLoggedAndTheRestRuns) {
    bool after = false;
    MainThread::Post([] { throw std::runtime_error("sdk answer broken"); });
    MainThread::Post([&] { after = true; });
    runtime->Frame();
    EXPECT_TRUE(after);
    EXPECT_TRUE(log.Contains("sdk answer broken"));
}

TEST_F(Async, ThenOnAnAlreadyCompletedTaskRunsAtTheNextPump) {
    Task<int> done = Task<int>::FromResult(7);
    int seen = 0;
    // A value no frame can have, so an unrun continuation cannot pass for one that ran in an early
    // frame.
    long long frame = -1;
    done.Then([&](const Task<int>& t) {
        seen = t.Result();
        frame = Time::FrameCount();
    });
    EXPECT_EQ(seen, 0);
    runtime->Frame();
    EXPECT_EQ(seen, 7);
    EXPECT_EQ(frame, 1);
}

TEST_F(Async, ThenRunsOnTheMainThreadWhenAWorkerCompletesTheTask) {
    Promise<int> answer;
    std::thread::id ranOn;
    int result = 0;
    answer.GetTask().Then([&](const Task<int>& t) {
        ranOn = std::this_thread::get_id();
        result = t.Result();
    });
    // The worker completes the task through its own copy of the promise, which shares the task
    // with the original. The lambda is mutable because captured copies are otherwise const.
    std::thread worker([answer]() mutable { answer.SetResult(42); });
    worker.join();
    EXPECT_EQ(result, 0);
    runtime->Frame();
    EXPECT_EQ(result, 42);
    EXPECT_EQ(ranOn, mainThread);
}

// Each case ends the promise twice, and the first ending must win: in the first, SetResult(3)
// followed by SetError("late") leaves Completed, 3 and an empty error. Result on a faulted or
// canceled task gives 0 here rather than throwing.
TEST_F(Async, ATaskEndsOnceAndReportsHowItEnded) {
    struct Case {
        const char* name;
        void (*end)(Promise<int>&);
        TaskStatus status;
        int result;
        std::string error;
    };
    const Case cases[] = {
        {"completed", [](Promise<int>& p) { p.SetResult(3); p.SetError("late"); }, TaskStatus::Completed, 3, ""},
        {"faulted", [](Promise<int>& p) { p.SetError("no network"); p.SetResult(3); }, TaskStatus::Faulted, 0, "no network"},
        {"canceled", [](Promise<int>& p) { p.SetCanceled(); p.SetResult(3); }, TaskStatus::Canceled, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Promise<int> p;
        Task<int> t = p.GetTask();
        EXPECT_EQ(t.Status(), TaskStatus::Pending);
        EXPECT_FALSE(t.IsDone());
        c.end(p);
        EXPECT_EQ(t.Status(), c.status);
        EXPECT_TRUE(t.IsDone());
        EXPECT_EQ(t.Result(), c.result);
        EXPECT_EQ(t.Error(), c.error);
    }
    EXPECT_TRUE(Task<int>().IsCanceled());   // a task never started
    EXPECT_EQ(EnumName(TaskStatus::Completed), "Completed");
}

TEST_F(Async, ThenChainsResultsAndFollowsReturnedTasks) {
    Promise<int> first;
    Promise<std::string> inner;
    std::vector<std::string> seen;
    Task<std::string> chain = first.GetTask()
                                  .Then([](const Task<int>& t) { return t.Result() * 2; })
                                  .Then([&](const Task<int>& t) {
                                      seen.push_back("doubled " + std::to_string(t.Result()));
                                      return inner.GetTask();   // continue when this one ends
                                  });
    chain.Then([&](const Task<std::string>& t) { seen.push_back("inner " + t.Result()); });
    first.SetResult(21);
    // 21 doubles to 42 in the first link, and the second link records it and returns the inner
    // task. The chain stays pending after that, however many frames pass, because it now mirrors a
    // task without a result.
    runtime->RunFrames(3);
    EXPECT_THAT(seen, ElementsAre("doubled 42"));
    EXPECT_FALSE(chain.IsDone());
    inner.SetResult("signed in");
    // Completion passes from the inner task to the chain at once, without a frame; only the
    // continuation hung on the chain waits for the pump.
    EXPECT_TRUE(chain.IsCompleted());
    runtime->Frame();
    EXPECT_THAT(seen, ElementsAre("doubled 42", "inner signed in"));
}

TEST_F(Async, ATaskThatNeverEndsIsFreedWithItsLastHandle) {
    // An SDK that never answers must not keep its continuations (and what they hold) alive.
    auto token = std::make_shared<int>(0);
    std::weak_ptr<int> held = token;
    {
        Promise<int> never;
        Promise<int> innerNever;
        // Two links are attached to a task that never ends, so both closures stay unrun while each
        // holds a copy of the token.
        never.GetTask().Then([token](const Task<int>&) {}).Then([token] {});
        Task<int>::FromResult(1).Then([token, innerNever] { return innerNever.GetTask(); });
        runtime->Frame();   // the last one runs and follows a task that never ends
    }
    // Drops the test's own reference. If any continuation were still stored somewhere, its copy
    // would keep the count above zero and the weak pointer would not expire.
    token.reset();
    EXPECT_TRUE(held.expired());
}

TEST_F(Async, AThrowingContinuationFaultsTheTaskItReturns) {
    Task<void> next = Task<int>::FromResult(1).Then([](const Task<int>&) -> void { throw std::runtime_error("bad record"); });
    std::string error;
    next.Then([&](const Task<void>& t) { error = t.Error(); });
    // The throwing continuation needs one pump and the one attached to its task can need another,
    // hence two frames.
    runtime->RunFrames(2);
    EXPECT_TRUE(next.IsFaulted());
    EXPECT_EQ(error, "bad record");
    EXPECT_TRUE(log.Contains("bad record"));
}

TEST_F(Async, AContinuationGuardedByARefSkipsADestroyedBehaviour) {
    content = std::make_unique<Content>();
    // The first runtime is torn down before Start builds another, this time with content that
    // holds the scene to load.
    runtime.reset();
    content->AddScene("A", R"({"objects": [{"name": "Service", "components": [{"type": "Quiet"}]}]})");
    Start();
    LoadNow("A");
    Promise<bool> connected;
    int calls = 0;
    Ref<Quiet> owner(runtime->FindByPath("Service")->GetComponent<Quiet>());
    connected.GetTask().Then([owner, &calls](const Task<bool>&) {
        // The Ref is resolved when the continuation runs, not when it is attached. The counter
        // rises only inside the guard, so zero calls means that Get returned null.
        if (Quiet* q = owner.Get()) q->value = ++calls;
    });
    Objects::Destroy(runtime->FindByPath("Service"));
    runtime->Frame();
    connected.SetResult(true);
    runtime->Frame();   // runs, finds its owner gone, and touches nothing
    EXPECT_EQ(calls, 0);
}

TEST_F(Async, ADelayCompletesInRealTimeWhileTheGameIsPaused) {
    // Stops scaled time, so only real time can complete the delay; the zero from SinceStart at the
    // end confirms that scaled time stood still.
    Time::SetScale(0.f);
    long long completedIn = -1;
    // Three steps of 0.1 add up to about 0.30000000000000004, while 0.3f widens to about
    // 0.3000000119. A strict comparison would therefore wait for a fourth frame, yet the delay has
    // to end in the third.
    Task<void> wait = Delay(0.3f);   // a designer's float, a hair above 0.3 s
    wait.Then([&] { completedIn = Time::FrameCount(); });
    runtime->RunFrames(2);
    EXPECT_FALSE(wait.IsDone());
    runtime->Frame();   // real time reaches 0.3 s in frame 3; the continuation runs in that pump
    EXPECT_TRUE(wait.IsCompleted());
    EXPECT_EQ(completedIn, 3);
    EXPECT_EQ(Time::SinceStart(), 0.f);
}

TEST_F(Async, ADelayOfZeroCompletesAtTheNextFrameAndABrokenOneCountsAsZero) {
    Task<void> zero = Delay(0.0);
    Task<void> broken = Delay(std::nan(""));
    // Even a zero delay is pending when returned, so callers can attach continuations before it
    // ends.
    EXPECT_FALSE(zero.IsDone());
    runtime->Frame();
    EXPECT_TRUE(zero.IsCompleted());
    EXPECT_TRUE(broken.IsCompleted());
    EXPECT_TRUE(log.Contains("A delay of nan s is not allowed"));
}

TEST_F(Async, DelaysStillWaitingAtShutdownAreCanceledAndTheirContinuationsNeverRun) {
    bool ran = false;
    Task<void> wait = Delay(10.0);
    wait.Then([&] { ran = true; });
    runtime.reset();
    // The task handle stays usable after the runtime is gone, and reports the cancellation.
    EXPECT_TRUE(wait.IsCanceled());
    EXPECT_FALSE(ran);
    EXPECT_FALSE(MainThread::Post([] {}));   // nobody pumps any more
}

TEST_F(Async, ThePollersFirstCheckIsImmediate) {
    std::atomic<int> checks{0};
    std::thread::id doneOn;
    bool done = false;
    // An interval far longer than the test may take: only an immediate first check passes.
    auto handle = BackgroundPoller::Start(
        60'000, [&] { return ++checks > 0; },
        [&] {
            doneOn = std::this_thread::get_id();
            done = true;
        });
    ASSERT_TRUE(handle);
    ASSERT_TRUE(FramesUntil([&] { return done; }));
    EXPECT_EQ(checks.load(), 1);
    EXPECT_EQ(doneOn, mainThread);
    EXPECT_TRUE(handle.done.IsCompleted());
    // One more frame passes before the poller is expected to count as no longer running.
    runtime->Frame();
    EXPECT_FALSE(BackgroundPoller::IsRunning(handle));
}

TEST_F(Async, ThePollerChecksUntilTheFlagIsSetThenContinuesOnTheMainThread) {
    std::atomic<bool> sdkStarted{false};
    std::atomic<int> checks{0};
    std::vector<std::string> order;
    auto handle = BackgroundPoller::Start(
        2, [&] { ++checks; return sdkStarted.load(); }, [&] { order.push_back("onDone"); });
    handle.done.Then([&] { order.push_back("then"); });
    // Three checks with the flag still unset show that the poller repeats. The counter is atomic
    // because the poller thread writes it; the order vector is touched on the main thread alone.
    ASSERT_TRUE(FramesUntil([&] { return checks.load() >= 3; }));
    EXPECT_TRUE(order.empty());
    EXPECT_TRUE(BackgroundPoller::IsRunning(handle));
    sdkStarted = true;
    ASSERT_TRUE(FramesUntil([&] { return order.size() == 2; }));
    EXPECT_THAT(order, ElementsAre("onDone", "then"));
}

TEST_F(Async, APollerEndsWhenStoppedOrAtShutdownAndItsThreadIsJoined) {
    // Stopping has to come first: the shutdown pass destroys the runtime, and no poller could be
    // started after it.
    for (bool byStop : {true, false}) {
        SCOPED_TRACE(byStop ? "stopped" : "shutdown");
        auto token = std::make_shared<int>(0);
        std::weak_ptr<int> alive = token;
        std::atomic<int> checks{0};
        bool done = false;
        auto handle = BackgroundPoller::Start(
            60'000, [token, &checks] { ++checks; return false; }, [&] { done = true; });
        // Leaves the poller's closure as the only owner of the token, so expiry of the weak
        // pointer proves that the closure was destroyed.
        token.reset();
        // Waits until the first check has happened, so the poller is idle in its long interval
        // when it is ended. Both ways of ending it must cut that interval short.
        ASSERT_TRUE(WaitFor([&] { return checks.load() == 1; }));
        if (byStop) BackgroundPoller::Stop(handle);
        else runtime.reset();
        // Joined: the worker's closure is gone, it checked no more and never finished.
        EXPECT_TRUE(alive.expired());
        EXPECT_EQ(checks.load(), 1);
        EXPECT_TRUE(handle.done.IsCanceled());
        // After a stop, extra frames give a wrongly queued onDone the chance to show itself. After
        // shutdown there is no runtime left to pump.
        if (runtime) runtime->RunFrames(2);
        EXPECT_FALSE(done);
    }
}

} // namespace
} // namespace vz::test
