// The order of one frame's phases.
#include "Probes.h"
#include "engine/scene/RuntimeSystem.h"
#include "engine/time/Scheduler.h"
#include "support/RuntimeFixture.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

using ::testing::ElementsAre;

// Journal entries from a system and a behaviour, written at each hook, pin down the order of
// phases within a frame and what scaled or overlong time does to it. The system's entries mark the
// phases, and the behaviour's entries fall between them. A simulated clock gives every frame a
// fixed length, so the number of physics steps can be worked out in advance.
class PhaseSystem final : public RuntimeSystem {
public:
    const char* SystemName() const override { return "phases"; }
    void OnFrameBegin() override { Journal::Add("system.FrameBegin"); }
    void OnFixedStep(double) override { Journal::Add("system.FixedStep"); }
    void OnAnimate() override { Journal::Add("system.Animate"); }
    void OnPresent() override { Journal::Add("system.Present"); }
};

class Sequencer final : public Behaviour {
    VZ_TYPE(Sequencer, Behaviour)
public:
    // Endless by design: each pass suspends at NextFrame and writes its line only once resumed. In
    // the first frame it gets no further than the wait, so the first "sequence.Resume" belongs to
    // the second frame.
    Sequence Tick() {
        for (;;) {
            co_await NextFrame();
            Journal::Add("sequence.Resume");
        }
    }
protected:
    void OnBeforeFirstFrame() override {
        Journal::Add("behaviour.OnBeforeFirstFrame");
        Start(Tick());
    }
    void OnFrame() override { Journal::Add("behaviour.OnFrame"); }
    void OnAfterFrame() override { Journal::Add("behaviour.OnAfterFrame"); }
    void OnDestroyed() override { Journal::Add("behaviour.OnDestroyed"); }
};

class FrameOrder : public RuntimeFixture {};

TEST_F(FrameOrder, PhasesRunInTheDocumentedOrder) {
    TypeRegistry::Instance().Add<Sequencer>();
    content->AddScene("A", R"({"objects": [{"name": "S", "components": [{"type": "Sequencer"}]}]})");
    content->AddScene("B", R"({"objects": []})");
    Runtime& rt = Start();
    rt.AddSystem<PhaseSystem>();
    rt.SetFrameClock(std::make_unique<SimulatedFrameClock>(0.02));   // one physics step per frame
    LoadNow("A");
    rt.Frame();
    rt.LoadScene("B");   // applies at the end of the frame, after everything else
    rt.Frame();
    // The journal is not cleared between the two frames, so one list covers both.
    // OnBeforeFirstFrame shows up in the first frame only, and OnDestroyed comes last because
    // loading B removes A's object.
    EXPECT_THAT(Journal::Entries(),
                ElementsAre("system.FrameBegin", "system.FixedStep", "behaviour.OnBeforeFirstFrame", "behaviour.OnFrame",
                            "system.Animate", "behaviour.OnAfterFrame", "system.Present",
                            // second frame: the sequence resumes after the every-frame hooks
                            "system.FrameBegin", "system.FixedStep", "behaviour.OnFrame", "sequence.Resume", "system.Animate",
                            "behaviour.OnAfterFrame", "system.Present", "behaviour.OnDestroyed"));
}

TEST_F(FrameOrder, TimeScaleZeroStopsFixedStepsAndGameTimeButNotRealTime) {
    Runtime& rt = Start();
    rt.AddSystem<PhaseSystem>();
    rt.SetFrameClock(std::make_unique<SimulatedFrameClock>(0.05));
    Time::SetScale(0.f);
    rt.RunFrames(4);
    EXPECT_TRUE(Journal::With("system.FixedStep").empty());
    // Exact comparison is fine here: with a scale of zero, nothing is added to game time. Real
    // time still gains 4 x 0.05 = 0.2 s.
    EXPECT_EQ(Time::SinceStart(), 0.f);
    EXPECT_NEAR(Time::RealSinceStart(), 0.2f, 1e-6);
    Time::SetScale(1.f);
    rt.RunFrames(2);
    // The 0.2 s spent at scale zero are not caught up later; otherwise there would be 15 steps
    // instead of 5.
    EXPECT_EQ(Journal::With("system.FixedStep").size(), 5u);   // 0.1 s of 0.02 s steps
}

TEST_F(FrameOrder, ALongFrameIsClampedSoNothingJumps) {
    Runtime& rt = Start();
    rt.SetFrameClock(std::make_unique<SimulatedFrameClock>(5.0));
    rt.Frame();
    // The clock reports 5 s, but game code sees a delta of a third of a second.
    EXPECT_NEAR(Time::DeltaTime(), 1.f / 3.f, 1e-6);
}

} // namespace
} // namespace vz::test
