/*
 * Plays the wheel by polling: Look settles a pressed spin against the reward screen that follows,
 * and Step makes at most one press per call. They share _awaiting, which Step fills when SPIN is
 * pressed and Look empties once a payout is read. Step backs off while a reward is up, so Look has
 * to run then too, or the payout goes unrecorded.
 */
#include "app/autoplay/WheelPilot.h"

#include "engine/scene/Runtime.h"
#include "engine/ui/Text.h"
#include "platform/Transcript.h"

#include <cstdlib>

namespace vz {

namespace {
constexpr std::string_view kWheel = "MenuCanvas/SpinningWheel";
constexpr std::string_view kSpin = "MenuCanvas/SpinningWheel/SpinButton";
constexpr std::string_view kAdMark = "MenuCanvas/SpinningWheel/SpinButton/AdIcon";
constexpr std::string_view kClose = "MenuCanvas/SpinningWheel/CloseButton";
constexpr std::string_view kWheelButton = "MenuCanvas/MainScreen/WheelButton/Face";
constexpr std::string_view kCountdown = "MenuCanvas/MainScreen/WheelButton/NextFree";
constexpr std::string_view kCoinReward = "SkinAndPetCanvas/RewardScreen";
constexpr std::string_view kCoinRewardAmount = "SkinAndPetCanvas/RewardScreen/Amount";
constexpr std::string_view kCelebration = "SkinAndPetCanvas/SkinAndPetScreen";
constexpr std::string_view kCelebrationBanner = "SkinAndPetCanvas/SkinAndPetScreen/Banner/Text";
constexpr double kBetweenPresses = 1.2;
// A menu just come up is looked at for a moment before the bot decides.
constexpr double kLook = 0.4;
// A press of SPIN that starts nothing within this long (no ad to show) was the last try.
constexpr double kNoSpin = 8.0;

std::string Read(std::string_view path) { return BotEyes::TextAt(path); }
} // namespace

bool WheelPilot::Press(std::string_view path, double now) {
    const auto at = _eyes.Pressable(path);
    if (!at) return false;
    if (Transcript::Enabled()) Transcript::Record("autoplay", {{"screen", "wheel"}, {"press", std::string(path)}});
    _hands.Tap(*at);
    _lastPress = now;
    return true;
}

bool WheelPilot::FreeSpinWaits() const {
    const SceneObject* countdown = Runtime::Current().FindByPath(kCountdown);
    // A missing countdown counts the same as an empty one, but only while the button can be
    // pressed.
    return _eyes.Pressable(kWheelButton).has_value() && (!countdown || Read(kCountdown).empty());
}

// A pending spin keeps this true even while the wheel itself is hidden.
bool WheelPilot::WouldSpin() const { return _eyes.Shown(kWheel) || _awaiting.has_value(); }

void WheelPilot::Look() {
    const double loaded = _eyes.SceneLoadedAt();
    // The scene's load time identifies the visit, so a reload renews both tries and drops a spin
    // still unpaid.
    if (loaded != _visit) {   // a new menu visit
        _visit = loaded;
        _adTried = false;
        _spunThisVisit = false;
        _awaiting.reset();
    }
    if (!_awaiting) return;
    std::string paid;
    int coins = 0;
    if (_eyes.Shown(kCoinReward)) {
        const std::string amount = Read(kCoinRewardAmount);
        // Text that is no number yet gives 0 and leaves the spin pending for a later look; "250"
        // records 250 coins.
        coins = std::atoi(amount.c_str());
        if (coins > 0) paid = amount + " coins";
    } else if (_eyes.Shown(kCelebration)) {
        const std::string banner = Read(kCelebrationBanner);
        if (banner == "NEW PET") paid = "a pet";
        else if (!banner.empty()) paid = "a skin";
    }
    if (paid.empty()) return;
    // The inner bool is read here: false means an ad spin, not that none is pending.
    _spins.push_back({*_awaiting ? "free" : "ad", paid, coins});
    if (Transcript::Enabled()) Transcript::Record("autoplay", {{"screen", "wheel"}, {"spin", *_awaiting ? "free" : "ad"}, {"paid", paid}});
    _awaiting.reset();
}

bool WheelPilot::Step(double now, bool menuShown, bool shopping) {
    if (_eyes.Shown(kCoinReward) || _eyes.Shown(kCelebration)) return false;   // the screen table claims it
    if (_eyes.Shown(kWheel)) {
        // True keeps the turn without pressing: after a press at 10.0 the next can come at 11.2.
        if (_lastPress >= 0 && now - _lastPress < kBetweenPresses) return true;
        // AdUp moves _spinPressedAt forward, so the 8 seconds run from the last moment an ad was
        // seen.
        if (_awaiting && now - _spinPressedAt < kNoSpin) return true;   // turning, or its ad
        if (_awaiting) _awaiting.reset();   // nothing came of the press (no ad to show)
        if (_eyes.Pressable(kSpin)) {
            const bool free = !_eyes.Shown(kAdMark);
            // _adTried outlives a press that started nothing, so the next pass falls through to
            // closing instead of asking for the ad again.
            if (free || (!_adTried && !shopping)) {
                if (!free) _adTried = true;
                else _spunThisVisit = true;
                if (!Press(kSpin, now)) return true;
                _awaiting = free;
                _spinPressedAt = now;
                return true;
            }
        }
        // Nothing more to spin for now: back to the menu.
        return Press(kClose, now) || true;
    }
    // Any look without the menu restarts the wait, so kLook measures unbroken time on top.
    if (!menuShown) _menuSince = -1;
    else if (_menuSince < 0) _menuSince = now;
    if (!menuShown || shopping || now - _menuSince < kLook) return false;
    if (_lastPress >= 0 && now - _lastPress < kBetweenPresses) return false;
    const bool free = FreeSpinWaits();
    // A free spin already taken this visit blocks both branches while the button still shows no
    // countdown, which stops the bot reopening the wheel.
    if ((free && !_spunThisVisit) || (!free && !_adTried && _eyes.Pressable(kWheelButton))) return Press(kWheelButton, now);
    return false;
}

} // namespace vz
