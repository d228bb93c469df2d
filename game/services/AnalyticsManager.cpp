/*
 * Builds the parameter list of each event and passes it to the analytics service. The short forms
 * start from a fresh GetUserProperties() snapshot and lay their own parameter over it, while the
 * list form sends only what it is given. Screen and pop-up names come from two static function
 * pointers shared by all callers.
 */
#include "game/services/AnalyticsManager.h"

#include "engine/scene/Runtime.h"
#include "game/core/GameControl.h"
#include "game/core/PlayerData.h"
#include "game/core/SceneLoader.h"
#include "game/services/IAnalyticsService.h"
#include "game/services/ServiceLocator.h"

namespace {
constexpr const char* kNotSet = "not_set";
}

void AnalyticsManager::Send(std::string_view eventName, const AnalyticsParameters& parameters) {
    if (auto analytics = ServiceLocator::Lookup<IAnalyticsService>()) analytics->Send(std::string(eventName), parameters);
}

void AnalyticsManager::LogEvent(std::string_view eventName) { Send(eventName, GetUserProperties()); }

void AnalyticsManager::LogEvent(std::string_view eventName, std::string_view parameterName, int parameterValue) {
    AnalyticsParameters p = GetUserProperties();
    // SetParameter replaces by name: a parameter called "resource_gold" overwrites the coin count
    // in its place and the event keeps six entries, while a new name becomes the seventh.
    SetParameter(p, parameterName, parameterValue);
    Send(eventName, p);
}

void AnalyticsManager::LogEvent(std::string_view eventName, std::string_view parameterName, double parameterValue) {
    AnalyticsParameters p = GetUserProperties();
    SetParameter(p, parameterName, parameterValue);
    Send(eventName, p);
}

void AnalyticsManager::LogEvent(std::string_view eventName, std::string_view parameterName, std::string_view parameterValue) {
    AnalyticsParameters p = GetUserProperties();
    SetParameter(p, parameterName, std::string(parameterValue));
    Send(eventName, p);
}

// A float argument matches this overload exactly, so 1.5f is dropped here while 1.5 takes the
// double form and is sent.
void AnalyticsManager::LogEvent(std::string_view, std::string_view, float) {}

void AnalyticsManager::LogEvent(std::string_view eventName, const AnalyticsParameters& eventParameters, bool) {
    AnalyticsParameters p;
    // Copying through SetParameter merges repeated names: a=1, b=2, a=3 goes out as a=3, b=2.
    for (const auto& [name, value] : eventParameters) SetParameter(p, name, value);
    Send(eventName, p);
}

AnalyticsParameters AnalyticsManager::GetUserProperties() {
    return {{"game_screen", GetGameScreen()},
            {"game_popup", GetGamePopup()},
            {"resource_gold", PlayerData::Coins()},
            {"battle_chapter", PlayerData::ProgressRoom()},
            {"battle_room", GetBattleRoom()},
            {"global_install_version", PlayerData::InstallVersion()}};
}

std::string AnalyticsManager::GetGameScreen() {
    const vz::Runtime* runtime = vz::Runtime::CurrentOrNull();
    // The source pointer is tested before it is called below; outside "MenuScene" it is not asked
    // at all.
    if (!runtime || runtime->ActiveScene().name != "MenuScene" || !_activeScreen) return kNotSet;
    return _activeScreen().value_or(kNotSet);
}

std::string AnalyticsManager::GetGamePopup() {
    if (!_activePopup) return kNotSet;
    return _activePopup().value_or(kNotSet);
}

int AnalyticsManager::GetBattleRoom() {
    if (!GameControl::Instance) return -1;   // a room is played while a room control exists
    const SceneLoader* loader = SceneLoader::Instance.Get();
    return loader ? loader->CurrentScene() : -1;
}

// Replaces both sources together; a null pointer brings back "not_set" for its property.
void AnalyticsManager::SetMenuScreenSource(ScreenNameSource activeScreen, ScreenNameSource activePopup) {
    _activeScreen = activeScreen;
    _activePopup = activePopup;
}

