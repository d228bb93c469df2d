// The numbers of the level-completed screen that count instead of jumping: where a count
// lands, how long it takes, and a count taken over by the next.
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/GameTypes.h"
#include "game/ingame_ui/CountingText.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

namespace vz::test {
namespace {

class Counting : public RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        RegisterGameTypes();
        content->AddScene("A", R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "RectTransform"}], "children": [
            {"name": "Coins", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "?"}, {"type": "CountingText", "_prefix": "X"}]}]}]})");
        Start();
        // A fixed 0.1 s a frame turns durations into frame counts, so a count of 0.8 s lands on
        // frame 8.
        runtime->SetFrameClock(std::make_unique<SimulatedFrameClock>(0.1));
        LoadNow("A");
        runtime->Frame();
    }
    CountingText& Counter() { return *runtime->FindByPath("Canvas/Coins")->GetComponent<CountingText>(); }
    std::string Shown() { return runtime->FindByPath("Canvas/Coins")->GetComponent<Text>()->GetText(); }
};

TEST_F(Counting, ACountLandsExactlyOnItsTargetAfterItsTimeWhicheverWayItGoes) {
    struct Case {
        int from, to;
        float seconds;
        int framesToLand;   // at 0.1 s a frame
    };
    // Two counts up, one down and one that has nowhere to go; each starts from its own shown
    // value, so the order of the cases does not matter.
    for (const Case c : {Case{0, 220, 0.8f, 8}, Case{220, 440, 0.4f, 4}, Case{500, 120, 0.5f, 5}, Case{7, 7, 0.5f, 5}}) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        Counter().ShowValue(c.from);
        EXPECT_EQ(Shown(), "X" + std::to_string(c.from));
        Counter().CountTo(c.to, c.seconds);
        std::vector<int> seen;
        // Stops one frame short of the landing: for 0 to 220 that is 7 frames, or 0.7 s of 0.8 s.
        for (int i = 0; i < c.framesToLand - 1; ++i) {
            runtime->Frame();
            seen.push_back(Counter().Value());
        }
        for (int v : seen) {
            EXPECT_GE(v, std::min(c.from, c.to));
            EXPECT_LE(v, std::max(c.from, c.to));
        }
        // A count from 7 to 7 shows its target all along, so only a real distance can prove that
        // it did not land early.
        if (c.from != c.to) {
            EXPECT_NE(seen.back(), c.to) << "not there before its time";
        }
        // The landing frame and one spare, which also shows that the value stays put after it.
        runtime->RunFrames(2);
        EXPECT_EQ(Counter().Value(), c.to);
        EXPECT_EQ(Shown(), "X" + std::to_string(c.to));
        EXPECT_FALSE(Counter().Counting());
    }
}

TEST_F(Counting, NoTimeWritesAtOnceAndADelayWaitsFirst) {
    Counter().CountTo(90, 0.f);
    EXPECT_EQ(Shown(), "X90");
    // Delay and count add up to 0.7 s: 0.4 s is inside the delay, and 0.9 s after nine frames is
    // past the end.
    Counter().CountTo(150, 0.2f, 0.5f);
    runtime->RunFrames(4);
    EXPECT_EQ(Counter().Value(), 90) << "still waiting";
    runtime->RunFrames(5);
    EXPECT_EQ(Counter().Value(), 150);
}

TEST_F(Counting, ANewCountTakesOverFromWhereTheLastStands) {
    Counter().ShowValue(0);
    Counter().CountTo(1000, 1.f);
    // Half of the 1 s has passed; the bounds below leave the shape of the curve open.
    runtime->RunFrames(5);
    const int midway = Counter().Value();
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 1000);
    Counter().CountTo(2000, 0.5f);
    runtime->Frame();
    EXPECT_GE(Counter().Value(), midway) << "no jump back to the old start";
    runtime->RunFrames(6);
    EXPECT_EQ(Counter().Value(), 2000);
    // Showing a value ends a count at once.
    Counter().CountTo(5000, 1.f);
    runtime->Frame();
    Counter().ShowValue(3);
    // 1.2 s outlasts the 1 s count, so one still running would have overwritten the 3.
    runtime->RunFrames(12);
    EXPECT_EQ(Shown(), "X3");
}

} // namespace
} // namespace vz::test
