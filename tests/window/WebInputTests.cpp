// The page's pointer events as touches (app/web/WebInput), as the window takes its mouse and
// fingers: the same ids, the same pixel centres, here on a canvas of half the screen's CSS size
// (a screen of twice the density).
#include "app/web/WebInput.h"
#include "engine/input/Input.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

namespace vz::test {
namespace {

using Phase = WebInput::Phase;

class WebInputTest : public RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        Start();
        runtime->GetInput().SetScreenSize({540.f, 960.f});
        input = std::make_unique<WebInput>(*runtime);
        input->SetCanvasSize({270.f, 480.f});
    }
    struct Event {
        Phase phase;
        int pointer;
        bool mouse;
        Vec2 at;
    };
    // Feeds the events, then takes the next frame's snapshot.
    void Feed(std::initializer_list<Event> events) {
        for (const Event& e : events) input->Pointer(e.phase, e.pointer, e.mouse, e.at);
        runtime->GetInput().BeginFrame();
    }
    const Touch* TouchOf(int id) const {
        for (const Touch& t : runtime->GetInput().Touches())
            if (t.id == id) return &t;
        return nullptr;
    }
    std::unique_ptr<WebInput> input;
};

TEST_F(WebInputTest, TheMouseIsTheFirstTouchWhileItsButtonIsHeld) {
    Feed({{Phase::Move, 1, true, {10.f, 10.f}}});   // hovering is no touch
    EXPECT_EQ(runtime->GetInput().TouchCount(), 0);
    Feed({{Phase::Down, 1, true, {50.f, 450.f}}});
    const Touch* t = TouchOf(0);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->phase, TouchPhase::Began);
    EXPECT_EQ(t->position, Vec2(100.5f, 59.5f));   // the device pixel (100, 900), near the bottom
    Feed({{Phase::Move, 1, true, {75.25f, 400.f}}});
    ASSERT_NE(TouchOf(0), nullptr);
    EXPECT_EQ(TouchOf(0)->phase, TouchPhase::Moved);
    EXPECT_EQ(TouchOf(0)->position, Vec2(150.5f, 159.5f));
    Feed({{Phase::Up, 1, true, {80.f, 350.f}}});
    ASSERT_NE(TouchOf(0), nullptr);
    EXPECT_EQ(TouchOf(0)->phase, TouchPhase::Ended);
    EXPECT_EQ(TouchOf(0)->position, Vec2(160.5f, 259.5f));
    Feed({{Phase::Up, 1, true, {80.f, 350.f}}});   // a release without a press ends nothing
    EXPECT_EQ(runtime->GetInput().TouchCount(), 0);
}

TEST_F(WebInputTest, FingersAreTouchesFromOneUpAndAFreedIdIsUsedAgain) {
    Feed({{Phase::Down, 77, false, {67.5f, 120.f}}, {Phase::Down, 12, false, {135.f, 240.f}}});
    ASSERT_NE(TouchOf(1), nullptr);
    ASSERT_NE(TouchOf(2), nullptr);
    EXPECT_EQ(TouchOf(0), nullptr);
    EXPECT_EQ(TouchOf(1)->position, Vec2(135.5f, 719.5f));
    EXPECT_EQ(TouchOf(2)->position, Vec2(270.5f, 479.5f));

    Feed({{Phase::Move, 12, false, {135.f, 360.f}}, {Phase::Up, 77, false, {70.f, 120.f}}});
    EXPECT_EQ(TouchOf(1)->phase, TouchPhase::Ended);
    EXPECT_EQ(TouchOf(2)->phase, TouchPhase::Moved);
    EXPECT_EQ(TouchOf(2)->position, Vec2(270.5f, 239.5f));

    Feed({{Phase::Down, 5, false, {10.f, 10.f}}});
    ASSERT_NE(TouchOf(1), nullptr);
    EXPECT_EQ(TouchOf(1)->phase, TouchPhase::Began);
    // A pointer never reported down moves nothing; a cancelled one ends its touch.
    Feed({{Phase::Move, 999, false, {1.f, 1.f}}, {Phase::Up, 999, false, {1.f, 1.f}}, {Phase::Cancel, 12, false, {}}});
    EXPECT_EQ(TouchOf(2)->phase, TouchPhase::Cancelled);
    Feed({});
    EXPECT_EQ(runtime->GetInput().TouchCount(), 1);
}

// Losing the focus lifts everything held, without a click.
TEST_F(WebInputTest, LosingTheFocusCancelsEveryHeldTouch) {
    Feed({{Phase::Down, 1, true, {50.f, 50.f}}, {Phase::Down, 3, false, {100.f, 100.f}}});
    ASSERT_EQ(runtime->GetInput().TouchCount(), 2);
    input->LiftAll();
    runtime->GetInput().BeginFrame();
    EXPECT_EQ(TouchOf(0)->phase, TouchPhase::Cancelled);
    EXPECT_EQ(TouchOf(1)->phase, TouchPhase::Cancelled);
    Feed({{Phase::Up, 1, true, {50.f, 50.f}}});   // the release that follows is no touch
    EXPECT_EQ(runtime->GetInput().TouchCount(), 0);
}

} // namespace
} // namespace vz::test
