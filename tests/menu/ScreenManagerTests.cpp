// The menu's screen and pop-up stacks and what analytics hears of them.
#include "game/services/AnalyticsManager.h"
#include "menu/MenuFixture.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Screens : public MenuFixture {
protected:
    // Main is visible from the start; A and B are hidden screens, P and Q hidden pop-ups;
    // Group is a switchable group the manager must not count.
    void SetUp() override {
        MenuFixture::SetUp();
        StartMenu(R"({"name": "Canvas", "components": [{"type": "ScreenManager"}], "children": [)" + Screen("Main", "SCREEN", 1) + "," +
                  Screen("A", "SCREEN", 0) + "," + Screen("B", "SCREEN", 0) + "," + Screen("P", "POPUP", 0) + "," +
                  Screen("Q", "POPUP", 0) + "," + Screen("Group", "NONE", 1) + "]}");
        m = ScreenManager::Instance.Get();
        ASSERT_NE(m, nullptr);
    }
    ScreenManager* m = nullptr;
};

TEST_F(Screens, TheRegistryStartsOnTheLastFullyVisibleScreenWithNoPopup) {
    EXPECT_EQ(m->ActiveScreen(), "Main");
    EXPECT_EQ(m->ActivePopup(), "not_set");
    EXPECT_THAT(m->OpenScreens(), IsEmpty());
    EXPECT_THAT(LoggedScreens(), IsEmpty());   // nothing is reported before the first change
}

TEST_F(Screens, HidingTheLatestScreenBringsBackTheOneBeforeAndThenTheVisibleOne) {
    m->ShowScreen("A");
    m->ShowScreen("B");
    EXPECT_EQ(m->ActiveScreen(), "B");
    EXPECT_THAT(m->OpenScreens(), ElementsAre("A", "B"));
    m->HideScreen("B");
    EXPECT_EQ(m->ActiveScreen(), "A");
    EXPECT_FALSE(ScreenNamed("Canvas/B").IsShown());
    EXPECT_TRUE(ScreenNamed("Canvas/A").IsShown());
    // With the list empty the last registered screen that is fully visible takes over.
    m->HideScreen("A");
    EXPECT_EQ(m->ActiveScreen(), "Main");
    EXPECT_THAT(LoggedScreens(), ElementsAre("A", "B", "A", "Main"));
}

TEST_F(Screens, AScreenShownDirectlyCountsWhenTheListIsEmpty) {
    // A screen that shows itself (the subscribe screen) is the last visible one once the
    // screens opened through the manager are closed.
    ScreenNamed("Canvas/B").Show();
    m->ShowScreen("A");
    m->HideScreen("A");
    EXPECT_EQ(m->ActiveScreen(), "B");
    // Hiding it again without the manager having shown it changes no list.
    m->HideScreen("B");
    EXPECT_EQ(m->ActiveScreen(), "Main");
}

TEST_F(Screens, APopupChangesTheActivePopupButTheReportKeepsTheScreen) {
    m->ShowScreen("A");
    m->ShowScreen("P");
    EXPECT_EQ(m->ActivePopup(), "P");
    EXPECT_EQ(m->ActiveScreen(), "A");
    m->ShowScreen("Q");
    m->HideScreen("Q");
    EXPECT_EQ(m->ActivePopup(), "P");
    m->HideScreen("P");
    EXPECT_EQ(m->ActivePopup(), "not_set");
    EXPECT_EQ(m->ActiveScreen(), "A");
    EXPECT_THAT(LoggedScreens(), ElementsAre("A", "A", "A", "A", "A"));
}

TEST_F(Screens, AnUnknownOrUnmanagedNameChangesNothingButIsStillReported) {
    m->ShowScreen("A");
    for (const char* name : {"Nowhere", "Group"}) {
        m->HideScreen(name);
        m->ShowScreen(name);
    }
    EXPECT_EQ(m->ActiveScreen(), "A");
    EXPECT_EQ(m->ActivePopup(), "not_set");
    EXPECT_TRUE(ScreenNamed("Canvas/Group").IsShown());
    EXPECT_EQ(LoggedScreens().size(), 5u);
}

TEST_F(Screens, AnalyticsPropertiesFollowTheActiveNames) {
    m->ShowScreen("A");
    m->ShowScreen("P");
    EXPECT_EQ(AnalyticsManager::GetGameScreen(), "A");
    EXPECT_EQ(AnalyticsManager::GetGamePopup(), "P");
    // The last event carries them as its first two properties.
    const auto& last = analytics->events.back().second;
    EXPECT_EQ(std::get<std::string>(last[0].second), "A");
    EXPECT_EQ(std::get<std::string>(last[1].second), "P");
}

TEST_F(Screens, WithoutAScreenManagerThePropertiesReadNotSet) {
    runtime->Destroy(runtime->FindByPath("Canvas"));
    runtime->Frame();
    EXPECT_FALSE(ScreenManager::Instance);
    EXPECT_EQ(AnalyticsManager::GetGameScreen(), "not_set");
    EXPECT_EQ(AnalyticsManager::GetGamePopup(), "not_set");
}

TEST_F(Screens, TheBackdropFollowsPopupsAfterAFifthOfASecond) {
    content = std::make_unique<Content>();
    runtime.reset();
    ResetInstances();
    StartMenu(Screen("Backdrop", "NONE", 1, R"(, {"type": "PopupManager"})"));
    CustomScreen& backdrop = ScreenNamed("Backdrop");
    runtime->RunFor(0.25);
    EXPECT_FALSE(backdrop.IsShown());   // hidden after its first frame
    PopupManager::Instance->PopupActive();
    runtime->RunFor(0.15);
    EXPECT_FALSE(backdrop.IsShown());
    runtime->RunFor(0.1);
    EXPECT_TRUE(backdrop.IsShown());
    PopupManager::Instance->PopupInactive();
    runtime->RunFor(0.25);
    EXPECT_FALSE(backdrop.IsShown());
}

} // namespace
} // namespace vz::test
