#pragma once
// A runtime with the game's types, an analytics recorder and the menu's singletons
// cleared, plus small JSON builders for screens, so each test writes only the scene it needs.
#include "game/GameTypes.h"
#include "game/audio_quality/AudioControl.h"
#include "game/audio_quality/MusicAndSoundControl.h"
#include "game/audio_quality/VideoQualitySettings.h"
#include "game/core/InGameEvents.h"
#include "game/core/SceneLoader.h"
#include "game/core/ScenesInGames.h"
#include "game/menu/ButtonControl.h"
#include "game/shared/CustomScreen.h"
#include "game/menu/PopupManager.h"
#include "game/menu/ScreenManager.h"
#include "game/menu/SettingsPopup.h"
#include "game/menu/TermsOfServicePopup.h"
#include "game/player/PlayerController.h"
#include "game/services/AnalyticsService.h"
#include "game/services/IAnalytics.h"
#include "game/services/ServiceLocator.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"
#include "support/RuntimeFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace vz::test {

class AnalyticsRecorder final : public IAnalytics {
public:
    void Send(const std::string& eventName, const AnalyticsParameters& parameters) override { events.push_back({eventName, parameters}); }
    // The text value of `parameter` in every event named `eventName`, in order.
    std::vector<std::string> Values(const std::string& eventName, const std::string& parameter) const {
        std::vector<std::string> out;
        for (const auto& [name, params] : events)
            if (name == eventName)
                for (const auto& [p, v] : params)
                    if (p == parameter && std::holds_alternative<std::string>(v)) out.push_back(std::get<std::string>(v));
        return out;
    }
    int Count(const std::string& eventName) const {
        int n = 0;
        for (const auto& e : events) n += e.first == eventName;
        return n;
    }
    std::vector<std::pair<std::string, AnalyticsParameters>> events;
};

class MenuFixture : public RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        RegisterGameTypes();
        ScreenManager::InstallAnalyticsHooks();
        ResetInstances();
        ServiceLocator::Initiailze();
        auto service = std::make_shared<AnalyticsService>();
        ServiceLocator::Instance()->Register<IAnalyticsService>(service);
        analytics = std::make_shared<AnalyticsRecorder>();
        service->AddListener(analytics);
    }
    void TearDown() override {
        runtime.reset();
        ServiceLocator::Shutdown();
        ResetInstances();
        RuntimeFixture::TearDown();
    }
    static void ResetInstances() {
        ScreenManager::Instance = nullptr;
        PopupManager::Instance = nullptr;
        ButtonControl::Instance = nullptr;
        SettingsPopup::Instance = nullptr;
        TermsOfServicePopup::Instance = nullptr;
        ScenesInGames::Instance = nullptr;
        SceneLoader::Instance = nullptr;
        MusicAndSoundControl::Instance = nullptr;
        AudioControl::Instance = nullptr;
        VideoQualitySettings::Instance = nullptr;
        PlayerController::Instance = nullptr;
    }

    // A screen object: a canvas group at `alpha` and a CustomScreen of `type`.
    static std::string Screen(const std::string& name, const std::string& type, float alpha, const std::string& more = "") {
        return R"({"name": ")" + name + R"(", "components": [{"type": "CanvasGroup", "alpha": )" + std::to_string(alpha) +
               R"(}, {"type": "CustomScreen", "_screenType": ")" + type + "\"}" + more + "]}";
    }
    // Builds "MenuScene" from root objects and runs its first frame.
    void StartMenu(const std::string& objects) {
        content->AddScene("MenuScene", R"({"objects": [)" + objects + "]}");
        Start();
        if (frameSeconds > 0) runtime->SetFrameClock(std::make_unique<SimulatedFrameClock>(frameSeconds));
        LoadNow("MenuScene");
        runtime->Frame();
    }
    CustomScreen& ScreenNamed(const std::string& path) { return *runtime->FindByPath(path)->GetComponent<CustomScreen>(); }
    // A finger on the centre of the object's rectangle: down in one frame, up in the next.
    void Tap(const std::string& path) {
        SceneObject* o = runtime->FindByPath(path);
        ASSERT_NE(o, nullptr) << path;
        auto at = UiSystem::ScreenCenterOf(*o);
        ASSERT_TRUE(at) << path << " is not on screen";
        runtime->GetInput().TouchDown(0, *at);
        runtime->Frame();
        runtime->GetInput().TouchUp(0, *at);
        runtime->Frame();
    }
    // How many times `step` raised ResetShuffle.
    template <class F> static int ResetShufflesDuring(F&& step) {
        struct Counter {
            int n = 0;
            void On() { ++n; }
        } counter;
        InGameEvents::ResetShuffle.Add<&Counter::On>(&counter);
        step();
        InGameEvents::ResetShuffle.Remove<&Counter::On>(&counter);
        return counter.n;
    }
    std::vector<std::string> LoggedScreens() const { return analytics->Values("game_screen", "screen_name"); }

    std::shared_ptr<AnalyticsRecorder> analytics;
    double frameSeconds = 0;   // the frame length of StartMenu's runtime; 0: the default
};

} // namespace vz::test
