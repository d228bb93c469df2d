/*
 * Keeps the scene's screens and two opening histories, one for screens and one for pop-ups, with
 * an active name for each. Showing appends an entry; hiding removes the newest matching one and
 * moves the active name back to the last surviving entry. Both gather the scene's screens first if
 * that has not happened yet, and both end by reporting the active screen.
 */
#include "game/menu/ScreenManager.h"

#include "engine/scene/Objects.h"
#include "engine/ui/CanvasGroup.h"
#include "game/services/AnalyticEvents.h"
#include "game/services/AnalyticsManager.h"
#include "game/shared/CustomScreen.h"

#include <algorithm>

namespace {
bool FullyVisible(const CustomScreen& s) {
    const vz::CanvasGroup* g = s.GetCanvasGroup();
    return g && g->Alpha() == 1.f;
}

std::vector<std::string> NamesOf(const std::vector<vz::Ref<CustomScreen>>& list) {
    std::vector<std::string> out;
    for (const auto& s : list)
        if (const CustomScreen* c = s.Get()) out.push_back(c->Name());
    return out;
}

// The name of the last entry of `list` that still exists, if any.
const CustomScreen* LastOf(const std::vector<vz::Ref<CustomScreen>>& list) {
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (const CustomScreen* c = it->Get()) return c;
    return nullptr;
}

// Removes only the newest entry, so a screen shown twice must be hidden twice to leave the list.
void RemoveLast(std::vector<vz::Ref<CustomScreen>>& list, const CustomScreen& screen) {
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (it->Get() == &screen) {
            // A reverse iterator's base() points one element past the one it refers to, so
            // stepping once more gives the match itself. In [A, B, C] with B found, next(it)
            // refers to A and its base() is B.
            list.erase(std::next(it).base());
            return;
        }
}
} // namespace

void ScreenManager::OnCreated() {
    if (!Instance) Instance = this;
}

void ScreenManager::OnBeforeFirstFrame() { CollectScreens(); }

void ScreenManager::CollectScreens() {
    // A second run would list every screen twice and wipe the opening histories.
    if (_collected) return;
    _collected = true;
    // Only this scene's screens: a persistent canvas (the fade, the in-room interface)
    // lives on through the menu but is not one of its screens.
    for (CustomScreen* s : vz::Objects::FindAll<CustomScreen>(true))
        if (s->GetScreenType() != ::ScreenType::NONE && !s->Object().IsPersistent()) _allScreens.emplace_back(s);
    _screens.clear();
    _popups.clear();
    ActivateLastVisibleScreen();
    _activePopup = NotSet;
}

void ScreenManager::ActivateLastVisibleScreen() {
    // The search runs from the back, so of two visible screens the later one in the list gives the
    // name.
    for (auto it = _allScreens.rbegin(); it != _allScreens.rend(); ++it) {
        const CustomScreen* s = it->Get();
        if (s && s->GetScreenType() == ::ScreenType::SCREEN && FullyVisible(*s)) {
            _activeScreen = s->Name();
            return;
        }
    }
}

void ScreenManager::ShowScreen(std::string_view nameScreen) {
    // A screen shown from another screen's first frame may come before ours.
    CollectScreens();
    for (const auto& ref : _allScreens) {
        CustomScreen* s = ref.Get();
        // The loop goes on after a match, so every screen with this name is switched.
        if (!s || s->Name() != nameScreen) continue;
        if (s->GetScreenType() == ::ScreenType::SCREEN) {
            _screens.emplace_back(s);
            s->Show();
            _activeScreen = s->Name();
        } else if (s->GetScreenType() == ::ScreenType::POPUP) {
            s->Show();
            _popups.emplace_back(s);
            _activePopup = s->Name();
        }
    }
    ReportActiveScreen();
}

void ScreenManager::HideScreen(std::string_view nameScreen) {
    CollectScreens();
    for (const auto& ref : _allScreens) {
        CustomScreen* s = ref.Get();
        if (!s || s->Name() != nameScreen) continue;
        s->Hide();
        if (s->GetScreenType() == ::ScreenType::SCREEN) {
            RemoveLast(_screens, *s);
            // Only the name moves back. The earlier screen needs no Show here, because opening a
            // later one does not hide it.
            if (const CustomScreen* last = LastOf(_screens)) _activeScreen = last->Name();
        } else if (s->GetScreenType() == ::ScreenType::POPUP) {
            RemoveLast(_popups, *s);
            if (const CustomScreen* last = LastOf(_popups)) _activePopup = last->Name();
        }
    }
    // With no opened screen left, a visible one from the scene takes over. This has to follow Hide
    // above, or the screen being closed could still be found fully visible and be chosen again.
    if (!LastOf(_screens)) ActivateLastVisibleScreen();
    if (!LastOf(_popups)) _activePopup = NotSet;
    ReportActiveScreen();
}

void ScreenManager::ReportActiveScreen() const {
    AnalyticsManager::LogEvent(AnalyticEvents::E_game_screen, AnalyticEvents::P_screen_name, std::string_view(_activeScreen));
}

std::vector<std::string> ScreenManager::OpenScreens() const { return NamesOf(_screens); }
std::vector<std::string> ScreenManager::OpenPopups() const { return NamesOf(_popups); }

std::optional<std::string> ScreenManager::ActiveScreenForAnalytics() {
    // An empty result means that there is no manager, which differs from the "not_set" name of a
    // manager without an open pop-up.
    if (const ScreenManager* m = Instance.Get()) return m->_activeScreen;
    return std::nullopt;
}

std::optional<std::string> ScreenManager::ActivePopupForAnalytics() {
    if (const ScreenManager* m = Instance.Get()) return m->_activePopup;
    return std::nullopt;
}

void ScreenManager::InstallAnalyticsHooks() {
    AnalyticsManager::SetMenuScreenSource(&ScreenManager::ActiveScreenForAnalytics, &ScreenManager::ActivePopupForAnalytics);
}
