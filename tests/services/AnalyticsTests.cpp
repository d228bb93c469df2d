// What an analytics event carries, in what order, and how it reaches each SDK.
#include "game/core/GameControl.h"
#include "game/core/PlayerData.h"
#include "game/services/AnalyticEvents.h"
#include "game/services/AnalyticsService.h"
#include "game/services/AppsFlyerService.h"
#include "services/ServicesFixture.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;
using TextPairs = std::vector<std::pair<std::string, std::string>>;

// Records what it is sent, and may add a listener while it is being called.
class Recorder final : public IAnalytics {
public:
    void Send(const std::string& eventName, const AnalyticsParameters& parameters) override {
        events.push_back({eventName, parameters});
        if (onSend) onSend();
    }
    std::vector<std::pair<std::string, AnalyticsParameters>> events;
    std::function<void()> onSend;
};

class Analytics : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        ServiceLocator::Initiailze();
        service = std::make_shared<AnalyticsService>();
        ServiceLocator::Instance()->Register<IAnalyticsService>(service);
        recorder = std::make_shared<Recorder>();
        service->AddListener(recorder);
    }
    // The last event as (name, value as text) pairs.
    TextPairs LastAsText() {
        TextPairs out;
        for (const auto& [name, value] : recorder->events.back().second) out.emplace_back(name, AppsFlyerService::TextOf(value));
        return out;
    }
    std::shared_ptr<AnalyticsService> service;
    std::shared_ptr<Recorder> recorder;
};

TEST_F(Analytics, OutsideARoomTheSixUserPropertiesReadNotSetAndMinusOne) {
    StartOn("LoadingScene", R"({"objects": []})");
    PlayerData::SetCoins(120);
    PlayerData::SetProgressRoom(4);
    PlayerData::SetInstallVersion("1.0.0");
    AnalyticsManager::LogEvent(AnalyticEvents::E_onboarding_tos);
    ASSERT_EQ(recorder->events.size(), 1u);
    EXPECT_EQ(recorder->events[0].first, "onboarding_tos");
    EXPECT_EQ(LastAsText(), (TextPairs{{"game_screen", "not_set"},
                                       {"game_popup", "not_set"},
                                       {"resource_gold", "120"},
                                       {"battle_chapter", "4"},
                                       {"battle_room", "-1"},
                                       {"global_install_version", "1.0.0"}}));
    // Typed as the SDKs need them: the counts are integers, the names texts.
    const auto& p = recorder->events[0].second;
    EXPECT_TRUE(std::holds_alternative<int>(p[2].second));
    EXPECT_TRUE(std::holds_alternative<int>(p[4].second));
    EXPECT_TRUE(std::holds_alternative<std::string>(p[5].second));
}

TEST_F(Analytics, InARoomAndInTheMenuThePropertiesComeFromTheRoomAndTheScreens) {
    StartOn("MenuScene", R"({"objects": [{"name": "Sequencing", "components": [{"type": "SceneLoader"}]}]})");
    runtime->Frame();
    ASSERT_TRUE(SceneLoader::Instance);
    SceneLoader::Instance->SetCurrentScene(2);

    // A screen manager reports through its hook; a room control is there.
    AnalyticsManager::SetMenuScreenSource([] { return std::optional<std::string>("main_screen"); },
                                          [] { return std::optional<std::string>("settings_popup"); });
    SceneObject* roomControl = runtime->CreateObject("RoomControl");
    roomControl->AddComponent<DefaultGameControl>();
    AnalyticsManager::LogEvent(AnalyticEvents::E_game_screen, AnalyticEvents::P_screen_name, "settings_screen");
    EXPECT_THAT(LastAsText(), ElementsAre(Pair("game_screen", "main_screen"), Pair("game_popup", "settings_popup"),
                                          Pair("resource_gold", "0"), Pair("battle_chapter", "0"), Pair("battle_room", "2"),
                                          Pair("global_install_version", "0.0.0"), Pair("screen_name", "settings_screen")));

    // Without a room control the room is -1 even with a scene loader; a screen manager
    // that is gone reads not_set.
    Objects::Destroy(roomControl);
    runtime->Frame();
    AnalyticsManager::SetMenuScreenSource([] { return std::optional<std::string>(); }, [] { return std::optional<std::string>(); });
    AnalyticsManager::LogEvent(AnalyticEvents::E_progress_in_menu, AnalyticEvents::P_progress_chapter_number, 3);
    EXPECT_THAT(LastAsText(), ElementsAre(Pair("game_screen", "not_set"), Pair("game_popup", "not_set"), Pair("resource_gold", "0"),
                                          Pair("battle_chapter", "0"), Pair("battle_room", "-1"),
                                          Pair("global_install_version", "0.0.0"), Pair("progress_chapter_number", "3")));
}

TEST_F(Analytics, TheActiveScreenCountsOnlyInTheMenuSceneThePopupEverywhere) {
    StartOn("BuildingScene", R"({"objects": []})");
    AnalyticsManager::SetMenuScreenSource([] { return std::optional<std::string>("village_screen"); },
                                          [] { return std::optional<std::string>("gift_popup"); });
    EXPECT_EQ(AnalyticsManager::GetGameScreen(), "not_set");
    EXPECT_EQ(AnalyticsManager::GetGamePopup(), "gift_popup");
}

TEST_F(Analytics, TheParameterFormsSendWhatTheyShould) {
    StartOn("LoadingScene", R"({"objects": []})");
    AnalyticsManager::LogEvent("quality", "fps", 0.5f);   // the float form sends nothing
    EXPECT_TRUE(recorder->events.empty());

    // The explicit form: exactly its entries, in order, and no user properties.
    AnalyticsManager::LogEvent("iaa_double_gold", {{"ad_info", std::string("rewarded")}, {"af_revenue", 0.0125}, {"af_currency", std::string("USD")}},
                               true);
    EXPECT_EQ(LastAsText(), (TextPairs{{"ad_info", "rewarded"}, {"af_revenue", "0.0125"}, {"af_currency", "USD"}}));

    // A parameter named like a user property replaces it in place: one name, one value.
    AnalyticsManager::LogEvent("odd", "resource_gold", 7);
    const auto text = LastAsText();
    ASSERT_EQ(text.size(), 6u);
    EXPECT_EQ(text[2], (std::pair<std::string, std::string>{"resource_gold", "7"}));
}

TEST_F(Analytics, ValuesReachTheAttributionSdkAsText) {
    struct Case {
        AnalyticsValue value;
        std::string text;
    };
    const Case cases[] = {{std::monostate{}, ""}, {-12, "-12"},       {2147483647, "2147483647"}, {0.1f, "0.1"},
                          {0.1, "0.1"},           {1e21, "1e+21"},    {std::string("ok"), "ok"},  {std::string(), ""}};
    for (const auto& c : cases) EXPECT_EQ(AppsFlyerService::TextOf(c.value), c.text);
}

TEST_F(Analytics, ListenersHearEventsInTheOrderTheyWereAddedAndMayAddOthersMeanwhile) {
    auto second = std::make_shared<Recorder>();
    auto late = std::make_shared<Recorder>();
    service->AddListener(second);
    // The cloud service adds itself from a continuation that may run inside a send.
    second->onSend = [&] {
        if (service->ListenerCount() == 2) service->AddListener(late);
    };
    service->Send("one", {});
    EXPECT_EQ(recorder->events.size(), 1u);
    EXPECT_EQ(second->events.size(), 1u);
    EXPECT_TRUE(late->events.empty());   // added during the send: from the next one on
    service->Send("two", {});
    EXPECT_EQ(late->events.size(), 1u);
    EXPECT_EQ(late->events[0].first, "two");

    // A listener that has gone is skipped; with no service at all nothing happens.
    second.reset();
    service->Send("three", {});
    EXPECT_EQ(recorder->events.size(), 3u);
    ServiceLocator::Shutdown();
    AnalyticsManager::LogEvent("four");
    EXPECT_EQ(recorder->events.size(), 3u);
}

} // namespace
} // namespace vz::test
