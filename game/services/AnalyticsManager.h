#pragma once
// The one door of game code to analytics. The short forms add the six user properties
// that describe where the player is — "game_screen", "game_popup", "resource_gold",
// "battle_chapter", "battle_room", "global_install_version", in that order — then at
// most one parameter, and hand the event to the analytics service. Without a service the
// event is dropped.
//
// The menu tells the properties what they need through a hook, so these services never
// depend on menu code: the menu's screen manager installs `SetMenuScreenSource` (its active
// screen and pop-up names, nothing while there is no screen manager); without it they read
// "not_set". The room is -1 while no room control (GameControl) exists.
#include "game/services/AnalyticsParameters.h"

#include <optional>
#include <string>
#include <string_view>

class AnalyticsManager {
public:
    // The active screen's or pop-up's name; nothing when no screen manager exists.
    using ScreenNameSource = std::optional<std::string> (*)();

    static void LogEvent(std::string_view eventName);
    static void LogEvent(std::string_view eventName, std::string_view parameterName, int parameterValue);
    static void LogEvent(std::string_view eventName, std::string_view parameterName, double parameterValue);
    static void LogEvent(std::string_view eventName, std::string_view parameterName, std::string_view parameterValue);
    static void LogEvent(std::string_view eventName, std::string_view parameterName, const char* parameterValue) {
        LogEvent(eventName, parameterName, std::string_view(parameterValue));
    }
    // Sends nothing: a float parameter has never been reported.
    static void LogEvent(std::string_view eventName, std::string_view parameterName, float parameterValue);
    // Exactly the given entries, in their order; `addUserProperties` changes nothing.
    static void LogEvent(std::string_view eventName, const AnalyticsParameters& eventParameters, bool addUserProperties);

    static AnalyticsParameters GetUserProperties();
    static std::string GetGameScreen();
    static std::string GetGamePopup();
    static int GetBattleRoom();

    static void SetMenuScreenSource(ScreenNameSource activeScreen, ScreenNameSource activePopup);

private:
    static void Send(std::string_view eventName, const AnalyticsParameters& parameters);

    static inline ScreenNameSource _activeScreen = nullptr;
    static inline ScreenNameSource _activePopup = nullptr;
};
