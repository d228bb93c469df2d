#include "app/autoplay/ScreenPilot.h"

#include "platform/Transcript.h"
#include "platform/sdk/MediationSdk.h"

#include <algorithm>
#include <string>

namespace vz {

namespace {
// Menu buttons take one press a second; a screen still up this long after a press did not
// take it.
constexpr double kBetweenPresses = 1.2;
constexpr double kGiveUpButton = 4.0;
// A watched advertisement that stays up this long is closed.
constexpr double kCloseWatchedAd = 0.5;
} // namespace

void ScreenPilot::CountShowings() {
    const std::string scene(_eyes.SceneName());
    if (scene != _scene) {
        _scene = scene;
        _showings.clear();
        _up.clear();
    }
    for (const ScreenRow& row : ScreenTable()) {
        if (row.fromShowing <= 0) continue;
        const bool shown = _eyes.Shown(row.shown);
        bool& up = _up[row.shown];
        if (shown && !up) ++_showings[row.shown];
        up = shown;
    }
}

bool ScreenPilot::Step(double now) {
    if (_eyes.AdOnScreen()) {
        if (!_adUp) {
            _adUp = true;
            ++_adsSeen;
            _adWatchedAt = -1;
        }
        if (_eyes.AdWatched()) {
            if (_adWatchedAt < 0) _adWatchedAt = now;
            else if (now - _adWatchedAt > kCloseWatchedAd && sdk::MediationSdk::Instance().Close() && Transcript::Enabled())
                Transcript::Record("autoplay", {{"closed", "ad"}});
        }
        // The time an ad is up does not count against the screen under it.
        if (_pressedAt >= 0) _pressedAt = now;
        _wheel.AdUp(now);
        return true;
    }
    _adUp = false;

    CountShowings();
    _wheel.Look();
    // The shop when the menu is the screen on top (or the shop is open over it).
    const ScreenRow* top = nullptr;
    for (const ScreenRow& row : ScreenTable())
        if (row.fromShowing <= 0 && _eyes.Shown(row.shown)) {
            top = &row;
            break;
        }
    const bool atMenu = top && top->name == "menu";
    if ((atMenu || (top && top->name == "wheel")) && _wheel.Step(now, atMenu, _shop.WouldShop(now))) {
        _row = nullptr;
        _lastPress = std::max(_lastPress, _wheel.LastPress());
        _shop.NotePress(_lastPress);
        return true;
    }
    if ((!top || atMenu) && _shop.Step(now, top != nullptr)) {
        _row = nullptr;
        _lastPress = std::max(_lastPress, _shop.LastPress());
        _wheel.NotePress(_lastPress);
        return true;
    }
    for (const ScreenRow& row : ScreenTable()) {
        if (!_eyes.Shown(row.shown)) continue;
        if (row.fromShowing > 0) {
            auto it = _showings.find(row.shown);
            if (it == _showings.end() || it->second < row.fromShowing) continue;
            if (_givenUp == &row && _givenUpAt == it->second) continue;   // did not work this time
            bool any = false;
            for (std::string_view b : row.buttons) any = any || _eyes.Pressable(b).has_value();
            if (!any) continue;
            if (&row == _row && _pressedAt >= 0 && now - _pressedAt > kGiveUpButton) {
                _givenUp = &row;
                _givenUpAt = it->second;
                continue;
            }
        }
        if (&row != _row) {
            _row = &row;
            _choice = 0;
            _pressedAt = -1;
        }
        if (_lastPress >= 0 && now - _lastPress < kBetweenPresses) return true;
        if (_pressedAt >= 0 && now - _pressedAt > kGiveUpButton) {
            // Still here after the press: that button does not take this screen on.
            _choice = (_choice + 1) % row.buttons.size();
            _pressedAt = -1;
        }
        for (std::size_t tried = 0; tried < row.buttons.size(); ++tried) {
            const std::size_t k = (_choice + tried) % row.buttons.size();
            if (auto at = _eyes.Pressable(row.buttons[k])) {
                if (Transcript::Enabled())
                    Transcript::Record("autoplay", {{"screen", std::string(row.name)}, {"press", std::string(row.buttons[k])}});
                _hands.Tap(*at);
                _lastPress = now;
                _shop.NotePress(now);
                _wheel.NotePress(now);
                if (k != _choice || _pressedAt < 0) _pressedAt = now;
                _choice = k;
                return true;
            }
        }
        return true;   // shown, nothing to press yet (an opening animation, a fade)
    }
    _row = nullptr;
    return false;
}

} // namespace vz
