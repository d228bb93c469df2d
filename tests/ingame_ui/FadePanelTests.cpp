// The fade of every scene change: real-time alpha, callbacks after the duration in game
// time, the fade-out after every scene load with FadeOutFinished at its end, and the
// sound behaviour of a duration of 0 or less.
#include "support/InGameUiFixture.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

using ::testing::ElementsAre;

class Fade : public InGameUiFixture {
protected:
    void SetUp() override {
        InGameUiFixture::SetUp();
        InGameEvents::FadeOutFinished.Add<&Fade::OnFadeOutFinished>(this);
    }
    void TearDown() override {
        InGameEvents::FadeOutFinished.Remove<&Fade::OnFadeOutFinished>(this);
        InGameUiFixture::TearDown();
    }
    void OnFadeOutFinished() { Journal::Add("fade out finished"); }

    // A boot scene with the panel (duration `seconds`) and two plain scenes.
    void Boot(float seconds = 0.5f) {
        content->AddTemplate("Panel", fmt::format(R"({{"name": "FadePanel", "components": [{{"type": "Canvas"}}, {{"type": "RectTransform"}},
            {{"type": "FadePanel", "_setFadeDuration": {}, "_fadePanelCanvasGroup": "g:CanvasGroup"}}],
          "children": [{{"name": "Panel", "id": "g", "components": [{{"type": "RectTransform"}}, {{"type": "CanvasGroup", "alpha": 1}}, {{"type": "Image"}}]}}]}})",
                                                  seconds));
        content->AddScene("FadeBoot", R"({"objects": [{"template": "Panel"}, {"name": "Control", "components": [{"type": "DefaultGameControl"}]}]})");
        content->AddScene("A", R"({"objects": [{"name": "InA"}]})");
        content->AddScene("B", R"({"objects": [{"name": "InB"}]})");
        Start();
        runtime->SetFrameClock(std::make_unique<SimulatedFrameClock>(kFrame));
        LoadNow("FadeBoot");
    }
    FadePanel& Panel() { return *FadePanel::Instance; }
    CanvasGroup& Group() { return *runtime->FindByPath("FadePanel/Panel")->GetComponent<CanvasGroup>(); }
    std::function<void()> Note(std::string what) {
        return [what] { Journal::Add(what); };
    }
};

TEST_F(Fade, AFadeInThenASceneLoadStartsBlackFadesOutByItselfAndTellsItsEnd) {
    Boot(0.5f);
    Frames(40);   // the boot scene's own fade-out is over
    Journal::Clear();
    Panel().FadeIn({[this] { runtime->LoadScene("A"); }});
    EXPECT_TRUE(Group().BlocksRaycasts());
    Frames(10);
    EXPECT_GT(Group().Alpha(), 0.f);
    EXPECT_LT(Group().Alpha(), 1.f);
    ASSERT_TRUE(RunUntil([&] { return runtime->ActiveScene().name == "A"; }, 1.0));
    // The new scene starts black (the fade's first step has run) and the panel lets
    // touches through at once.
    EXPECT_GT(Group().Alpha(), 0.9f);
    EXPECT_FALSE(Group().BlocksRaycasts());
    EXPECT_TRUE(Panel().IsFadingOut());
    ASSERT_TRUE(RunUntil([&] { return Group().Alpha() == 0.f; }, 1.0));
    EXPECT_TRUE(Journal::With("fade").empty());   // raised the frame after the last step
    runtime->Frame();
    EXPECT_THAT(Journal::With("fade"), ElementsAre("fade out finished"));
    EXPECT_FALSE(Panel().IsFading());
    Frames(30);
    EXPECT_THAT(Journal::With("fade"), ElementsAre("fade out finished"));
}

// A load the game refuses after the screen went dark: the panel lightens again, lets
// touches through and tells its end; a refusal while the panel is clear shows nothing.
TEST_F(Fade, ARefusedLoadFadesBackAndARefusalWithoutAFadeFlashesNothing) {
    Boot(0.5f);
    Frames(40);
    Journal::Clear();
    Panel().FadeIn({[this] { runtime->LoadScene("Missing"); }});
    Frames(26);   // the callback has run: the load is refused
    EXPECT_TRUE(log.Contains("Scene \"Missing\" is not part of the content"));
    EXPECT_TRUE(Panel().IsFadingOut());
    EXPECT_FALSE(Group().BlocksRaycasts());
    ASSERT_TRUE(RunUntil([&] { return !Journal::With("fade").empty(); }, 1.0));
    EXPECT_FLOAT_EQ(Group().Alpha(), 0.f);
    EXPECT_EQ(runtime->ActiveScene().name, "FadeBoot");
    Journal::Clear();
    runtime->LoadScene("Missing");
    EXPECT_FALSE(Panel().IsFading());
    Frames(30);
    EXPECT_FLOAT_EQ(Group().Alpha(), 0.f);
    EXPECT_TRUE(Journal::With("fade").empty());
}

TEST_F(Fade, WhilePausedTheFadeRunsButItsCallbacksWaitForTheGame) {
    Boot(0.5f);
    Frames(40);
    Journal::Clear();
    GameControl::Instance->ChangeGamePauseState(Enumerations::GamePaused::YES);
    Panel().FadeIn({Note("first"), Note("second")});
    Frames(40);   // 0.8 s of real time
    EXPECT_FLOAT_EQ(Group().Alpha(), 1.f);
    EXPECT_TRUE(Journal::Entries().empty());
    GameControl::Instance->ChangeGamePauseState(Enumerations::GamePaused::NO);
    Frames(20);
    EXPECT_TRUE(Journal::Entries().empty());   // 0.4 s of game time: not yet
    Frames(6);
    EXPECT_THAT(Journal::Entries(), ElementsAre("first", "second"));
}

TEST_F(Fade, ACallbackThatFailsIsLoggedAndTheOthersStillRun) {
    Boot(0.1f);
    Frames(10);
    Journal::Clear();
    Panel().FadeIn({Note("first"), [] { throw std::runtime_error("broken step"); }, Note("third")});
    Frames(10);
    EXPECT_THAT(Journal::Entries(), ElementsAre("first", "third"));
    EXPECT_TRUE(log.Contains("broken step"));
}

// Without a duration the counter could never pass it: a fade-out would leave the screen
// black for good. The end value comes at once and the fade ends as any fade does.
class FadeWithoutDuration : public Fade, public ::testing::WithParamInterface<float> {};

TEST_P(FadeWithoutDuration, SetsTheEndValueAtOnceAndFinishesNormally) {
    Boot(GetParam());
    EXPECT_FLOAT_EQ(Group().Alpha(), 0.f);   // the boot scene's own fade-out
    runtime->Frame();
    EXPECT_THAT(Journal::With("fade"), ElementsAre("fade out finished"));
    Panel().FadeIn({Note("called")});
    EXPECT_FLOAT_EQ(Group().Alpha(), 1.f);
    runtime->Frame();
    EXPECT_THAT(Journal::With("called"), ElementsAre("called"));
    Panel().FadeOut();
    EXPECT_FLOAT_EQ(Group().Alpha(), 0.f);
    runtime->Frame();
    EXPECT_THAT(Journal::With("fade"), ElementsAre("fade out finished", "fade out finished"));
}

INSTANTIATE_TEST_SUITE_P(ZeroAndBelow, FadeWithoutDuration, ::testing::Values(0.f, -1.f));

TEST_F(Fade, ANewFadeTakesOverAndAnInterruptedFadeOutRaisesNothing) {
    Boot(0.5f);
    Frames(5);   // the boot scene's fade-out is under way
    Panel().FadeIn();
    Frames(40);
    EXPECT_FLOAT_EQ(Group().Alpha(), 1.f);   // the fade-in, not the fade-out, had the last word
    EXPECT_TRUE(Journal::With("fade").empty());
    Panel().FadeOut();
    Frames(40);
    EXPECT_FLOAT_EQ(Group().Alpha(), 0.f);
    EXPECT_THAT(Journal::With("fade"), ElementsAre("fade out finished"));
}

TEST_F(Fade, TheFirstPanelStaysAcrossLoadsAndASecondOneGoes) {
    Boot(0.5f);
    FadePanel* first = &Panel();
    LoadNow("FadeBoot");   // the boot scene again brings a second panel
    runtime->Frame();
    EXPECT_EQ(FadePanel::Instance.Get(), first);
    int panels = 0;
    for (FadePanel* p : runtime->FindAll<FadePanel>()) panels += p ? 1 : 0;
    EXPECT_EQ(panels, 1);
    LoadNow("A");
    EXPECT_EQ(FadePanel::Instance.Get(), first);
}

TEST_F(Fade, WithoutAPanelTheStepsRunAtOnceAndTheMissingPanelIsReported) {
    content->AddScene("Empty", R"({"objects": []})");
    Start();
    LoadNow("Empty");
    FadePanel::FadeInThen({Note("one"), Note("two")});
    EXPECT_THAT(Journal::Entries(), ElementsAre("one", "two"));
    EXPECT_TRUE(log.Contains("There is no fade panel"));
}

} // namespace
} // namespace vz::test
