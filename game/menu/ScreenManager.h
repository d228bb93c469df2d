#pragma once
// The menu's stack of screens and pop-ups. Every screen exists in the scene from the start
// and is switched by its canvas group; the manager remembers which were opened through it,
// in order, so closing one brings back the one opened before it. Screens are addressed by
// their object's name, so names must be distinct within the scene.
//
// Every show and hide is reported to analytics as "game_screen" with the active screen's
// name — also when the item was a pop-up: the report follows the screen underneath.
#include "engine/scene/Behaviour.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CustomScreen;

class ScreenManager final : public vz::Behaviour {
    VZ_TYPE(ScreenManager, vz::Behaviour)
public:
    static inline vz::Ref<ScreenManager> Instance;
    static constexpr std::string_view NotSet = "not_set";

    static void Describe(vz::Schema<ScreenManager>& s) {
        s.Method("ShowScreen", &ScreenManager::ShowScreenByName).Method("HideScreen", &ScreenManager::HideScreenByName);
    }

    void ShowScreen(std::string_view nameScreen);
    void HideScreen(std::string_view nameScreen);
    const std::string& ActiveScreen() const { return _activeScreen; }
    const std::string& ActivePopup() const { return _activePopup; }

    // The screens opened through the manager and still open, oldest first.
    std::vector<std::string> OpenScreens() const;
    std::vector<std::string> OpenPopups() const;

    // Lets analytics read the active names (installed once at registration).
    static void InstallAnalyticsHooks();

protected:
    void OnCreated() override;
    void OnBeforeFirstFrame() override;

private:
    void ShowScreenByName(const std::string& name) { ShowScreen(name); }
    void HideScreenByName(const std::string& name) { HideScreen(name); }
    void CollectScreens();
    // The last registered screen that is fully visible; `_activeScreen` stays without one.
    void ActivateLastVisibleScreen();
    void ReportActiveScreen() const;
    static std::optional<std::string> ActiveScreenForAnalytics();
    static std::optional<std::string> ActivePopupForAnalytics();

    std::vector<vz::Ref<CustomScreen>> _allScreens;
    std::vector<vz::Ref<CustomScreen>> _screens;
    std::vector<vz::Ref<CustomScreen>> _popups;
    std::string _activeScreen;
    std::string _activePopup{NotSet};
    bool _collected = false;
};
