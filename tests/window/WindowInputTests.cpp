// The window's events as the game sees them, and a click that goes all the way from an
// SDL mouse event to a UI button.
#include "app/window/SdlLibraries.h"
#include "app/window/WindowInput.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "support/RuntimeFixture.h"
#include "window/PictureRun.h"

#include <gtest/gtest.h>

namespace vz::test {
namespace {

// Checks WindowInput in two ways. The first tests hand it made-up SDL events through Handle, take
// a new frame of the runtime's input and look at the touches, keys and focus found there. The
// later ones put the same kinds of event on SDL's queue, drain it with PumpEvents and run whole
// frames, so a click has to reach a button of a real scene. Events only show in the input after
// the next frame begins, so every check follows a frame, except those on what Handle or PumpEvents
// returns.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    return e;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// SDL gives finger positions as fractions of the window, from 0 to 1 with y downwards, where the
// mouse has whole pixels. The id is SDL's own and may be any number.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event KeyPress(SDL_Keycode key, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

SDL_Event WindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

class WindowInputTest : public RuntimeFixture {
protected:
    // The runtime must be started before WindowInput is built on it. Window and screen have the
    // same size, so positions are not scaled and the expected numbers differ from the event's only
    // by the flipped y and the half pixel.
    void SetUp() override {
        RuntimeFixture::SetUp();
        Start();
        runtime->GetInput().SetScreenSize({540.f, 960.f});
        input = std::make_unique<WindowInput>(*runtime);
        input->SetWindowSize({540.f, 960.f});
    }
    // Feeds the events, then takes the next frame's snapshot.
    void Feed(std::initializer_list<SDL_Event> events) {
        for (const SDL_Event& e : events) input->Handle(e);
        runtime->GetInput().BeginFrame();
    }
    // Null when no touch has that id in the current frame. The pointer belongs to that frame's
    // touches, so the tests look it up again after each Feed.
    const Touch* TouchOf(int id) const {
        for (const Touch& t : runtime->GetInput().Touches())
            if (t.id == id) return &t;
        return nullptr;
    }
    std::unique_ptr<WindowInput> input;
};

TEST_F(WindowInputTest, TheMouseIsTheFirstTouchFromPressThroughDragToRelease) {
    Feed({MouseMotion(10, 10)});   // hovering is no touch
    EXPECT_EQ(runtime->GetInput().TouchCount(), 0);

    // Pixel (100, 900) becomes its centre, counted from the bottom: x = 100 + 0.5, y = 960 - 900 -
    // 0.5 = 59.5.
    Feed({MouseButton(SDL_MOUSEBUTTONDOWN, 100, 900)});
    const Touch* t = TouchOf(WindowInput::kMouseTouch);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->phase, TouchPhase::Began);
    EXPECT_EQ(t->position, Vec2(100.5f, 59.5f));   // near the bottom of the screen
    EXPECT_TRUE(runtime->GetInput().PointerPressedThisFrame());

    Feed({MouseMotion(150, 800)});
    t = TouchOf(0);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->phase, TouchPhase::Moved);
    EXPECT_EQ(t->position, Vec2(150.5f, 159.5f));

    // The release carries its own position, which the ended touch must take over even with no
    // motion event before it.
    Feed({MouseButton(SDL_MOUSEBUTTONUP, 160, 700)});
    t = TouchOf(0);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->phase, TouchPhase::Ended);
    EXPECT_EQ(t->position, Vec2(160.5f, 259.5f));
    // An ended touch is reported for one frame; the next, with no events at all, must be without
    // it.
    Feed({});
    EXPECT_EQ(runtime->GetInput().TouchCount(), 0);
}

TEST_F(WindowInputTest, OtherButtonsAndMouseEventsMadeUpFromTouchesAreNoTouch) {
    // SDL marks mouse events it makes from touches with SDL_TOUCH_MOUSEID. Counting them as well
    // would report one finger twice, as a finger and as the mouse.
    Feed({MouseButton(SDL_MOUSEBUTTONDOWN, 100, 100, SDL_BUTTON_RIGHT), MouseButton(SDL_MOUSEBUTTONDOWN, 100, 100, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
          MouseMotion(120, 120, SDL_TOUCH_MOUSEID)});
    EXPECT_EQ(runtime->GetInput().TouchCount(), 0);
    // A release without a press (the press went to another window) ends nothing.
    Feed({MouseButton(SDL_MOUSEBUTTONUP, 100, 100)});
    EXPECT_EQ(runtime->GetInput().TouchCount(), 0);
}

TEST_F(WindowInputTest, FingersAreTouchesFromOneUpAndAFreedIdIsUsedAgain) {
    // Ids are given out in order of arrival, whatever SDL's numbers: 77 becomes 1 and 12 becomes
    // 2, as 0 is kept for the mouse. Position (0.25, 0.75) becomes (0.25 × 540, (1 - 0.75) × 960)
    // = (135, 240).
    Feed({Finger(SDL_FINGERDOWN, 77, 0.25f, 0.75f), Finger(SDL_FINGERDOWN, 12, 0.5f, 0.5f)});
    ASSERT_NE(TouchOf(1), nullptr);
    ASSERT_NE(TouchOf(2), nullptr);
    EXPECT_EQ(TouchOf(1)->position, Vec2(135.f, 240.f));
    EXPECT_EQ(TouchOf(2)->position, Vec2(270.f, 480.f));
    EXPECT_EQ(TouchOf(0), nullptr);

    // Lifting the first finger must not renumber the second, which stays 2 while it moves.
    Feed({Finger(SDL_FINGERMOTION, 12, 0.5f, 0.25f), Finger(SDL_FINGERUP, 77, 0.3f, 0.7f)});
    EXPECT_EQ(TouchOf(1)->phase, TouchPhase::Ended);
    EXPECT_EQ(TouchOf(2)->phase, TouchPhase::Moved);
    EXPECT_EQ(TouchOf(2)->position, Vec2(270.f, 720.f));

    // Id 1 is free again once its ended touch has gone, so the new finger takes it rather than 3.
    Feed({Finger(SDL_FINGERDOWN, 5, 0.1f, 0.1f)});
    ASSERT_NE(TouchOf(1), nullptr);
    EXPECT_EQ(TouchOf(1)->phase, TouchPhase::Began);
    // A finger SDL never reported down moves nothing.
    Feed({Finger(SDL_FINGERMOTION, 999, 0.9f, 0.9f), Finger(SDL_FINGERUP, 999, 0.9f, 0.9f)});
    // The two are fingers 12 and 5, both still down.
    EXPECT_EQ(runtime->GetInput().TouchCount(), 2);
}

TEST_F(WindowInputTest, KeysQuitToggleTheOverlayOrGoToTheGame) {
    // Handle's return value is what the window itself has to do; no frame is needed to read it.
    EXPECT_EQ(input->Handle(KeyPress(SDLK_ESCAPE)), WindowAction::Quit);
    EXPECT_EQ(input->Handle(KeyPress(SDLK_F1)), WindowAction::ToggleOverlay);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(input->Handle(quit), WindowAction::Quit);
    EXPECT_EQ(input->Handle(WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED)), WindowAction::Resized);

    Feed({KeyPress(SDLK_s), KeyPress(SDLK_RETURN)});
    EXPECT_TRUE(runtime->GetInput().KeyPressed(Key::S));
    EXPECT_TRUE(runtime->GetInput().KeyPressed(Key::Enter));
    // Escape was handled above, before this frame's snapshot, so it would show here if it had also
    // been passed on to the game.
    EXPECT_FALSE(runtime->GetInput().KeyPressed(Key::Escape));
    // A held key repeating is one press.
    Feed({KeyPress(SDLK_s, true)});
    EXPECT_FALSE(runtime->GetInput().KeyPressed(Key::S));
}

TEST_F(WindowInputTest, LosingFocusLiftsTheMouseAndTellsTheGame) {
    Feed({MouseButton(SDL_MOUSEBUTTONDOWN, 200, 200)});
    // Cancelled rather than Ended, so the game can tell a lost press from a finished one.
    Feed({WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)});
    EXPECT_FALSE(runtime->HasFocus());
    ASSERT_NE(TouchOf(0), nullptr);
    EXPECT_EQ(TouchOf(0)->phase, TouchPhase::Cancelled);
    // The release that comes after, elsewhere, ends nothing more.
    Feed({MouseButton(SDL_MOUSEBUTTONUP, 200, 200)});
    EXPECT_EQ(runtime->GetInput().TouchCount(), 0);
    Feed({WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)});
    EXPECT_TRUE(runtime->HasFocus());
}

// ---- through SDL's own queue to a button of the fixture scene ----------------------------

class WindowClick : public ::testing::Test {
protected:
    // A failed assertion here keeps the test body from running, so the tests can use button and
    // input without checking them.
    void SetUp() override {
        ASSERT_TRUE(sdl.Ok()) << sdl.Error();
        ASSERT_TRUE(run.Started()) << run.Error();
        // Lets the scene run for a moment before the button is looked up and its place on the
        // screen is read.
        run.RunUntil(0.2);
        SceneObject* o = run.Find("Canvas/PlayButton");
        ASSERT_NE(o, nullptr);
        button = o->GetComponent<Button>();
        ASSERT_NE(button, nullptr);
        button->OnClick().Add([this] { ++clicks; });
        input = std::make_unique<WindowInput>(run.GetRuntime());
        input->SetWindowSize({540.f, 960.f});
        // Empty when there is no centre to give, hence the check before it is read. It counts y
        // from the bottom, while SDL counts from the top.
        auto centre = UiSystem::ScreenCenterOf(*o);
        ASSERT_TRUE(centre);
        // The window point whose cell the button's centre lies in (y counted from the top).
        at = {static_cast<int>(centre->x), static_cast<int>(960.f - centre->y)};
    }
    // SDL's queue, as the window's loop empties it before each frame.
    void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    // One turn of the window's loop: all waiting events go in first, then one frame acts on them.
    // Mouse events alone must ask nothing of the window.
    void PumpAndFrame() {
        const WindowRequests asked = input->PumpEvents();
        EXPECT_FALSE(asked.quit || asked.resized || asked.overlayToggles);
        run.Frame();
    }

    // The order of these members matters: they are destroyed from last to first, so input goes
    // before the run whose runtime it refers to, and SDL shuts down last. Events alone are enough,
    // as no window is opened.
    SdlLibraries sdl{SDL_INIT_EVENTS};
    PictureRun run{FixtureContent()};
    Button* button = nullptr;
    std::unique_ptr<WindowInput> input;
    int clicks = 0;
    SDL_Point at{0, 0};
};

TEST_F(WindowClick, PressAndReleaseOnAButtonClicksIt) {
    Push(MouseButton(SDL_MOUSEBUTTONDOWN, at.x, at.y));
    PumpAndFrame();
    // The press only holds the button down; the click waits for the release.
    EXPECT_TRUE(button->IsPressed());
    EXPECT_EQ(clicks, 0);
    Push(MouseButton(SDL_MOUSEBUTTONUP, at.x, at.y));
    PumpAndFrame();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->IsPressed());
}

TEST_F(WindowClick, DraggingOffTheButtonBeforeReleasingDoesNotClick) {
    Push(MouseButton(SDL_MOUSEBUTTONDOWN, at.x, at.y));
    // Press and drag arrive in the same pump, so a single frame has to deal with both. The x stays
    // the same, and only y leaves the button.
    Push(MouseMotion(at.x, 100));
    PumpAndFrame();
    Push(MouseButton(SDL_MOUSEBUTTONUP, at.x, 100));
    PumpAndFrame();
    EXPECT_EQ(clicks, 0);
}

TEST_F(WindowClick, EverythingTheQueueAsksOfTheWindowComesThrough) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(KeyPress(SDLK_F1));
    Push(WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED));
    Push(MouseButton(SDL_MOUSEBUTTONDOWN, at.x, at.y));
    Push(quit);
    // Queued after the quit on purpose: the pump must go on to the end of the queue. Toggles are
    // counted rather than flagged, because two of them cancel out.
    Push(KeyPress(SDLK_F1));
    const WindowRequests asked = input->PumpEvents();
    EXPECT_TRUE(asked.quit);
    EXPECT_TRUE(asked.resized);
    EXPECT_EQ(asked.overlayToggles, 2);   // shown and hidden again
}

} // namespace
} // namespace vz::test
