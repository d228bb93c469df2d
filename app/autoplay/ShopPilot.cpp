/*
 * Plays the shop one step at a time, with at most one press a step, and goes by what the screen
 * shows. Step keeps the time the menu came up, then hands over to MenuStep, which opens the shop,
 * or to ShopStep, which buys, chooses the new item and closes. The prices, sold-out marks and
 * closing balance noted inside the shop are what WouldShop later weighs at the menu. A drag of the
 * grid and the choice after a purchase span many steps, so their state is kept between calls.
 */
#include "app/autoplay/ShopPilot.h"

#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "platform/Transcript.h"

#include <cstdlib>

namespace vz {

namespace {
constexpr std::string_view kShop = "MenuCanvas/ItemScreen";
constexpr std::string_view kShopButton = "MenuCanvas/MainScreen/ShopButton/Face";
constexpr std::string_view kShopPadlock = "MenuCanvas/MainScreen/ShopButton/Padlock";
constexpr std::string_view kMenuWallet = "MenuCanvas/MainScreen/CoinCounter/Amount";
constexpr std::string_view kShopWallet = "MenuCanvas/ItemScreen/Wallet/Amount";
constexpr std::string_view kPrice = "MenuCanvas/ItemScreen/UnlockButton/Price";
constexpr std::string_view kUnlock = "MenuCanvas/ItemScreen/UnlockButton";
constexpr std::string_view kClose = "MenuCanvas/ItemScreen/CloseButton";
constexpr std::string_view kCelebration = "SkinAndPetCanvas/SkinAndPetScreen";
constexpr std::string_view kTab[2] = {"MenuCanvas/ItemScreen/Tabs/SkinsTab", "MenuCanvas/ItemScreen/Tabs/PetsTab"};
constexpr std::string_view kTabActive[2] = {"MenuCanvas/ItemScreen/Tabs/SkinsTab/Active", "MenuCanvas/ItemScreen/Tabs/PetsTab/Active"};
constexpr std::string_view kGrid[2] = {"MenuCanvas/ItemScreen/SkinsPage/Grid", "MenuCanvas/ItemScreen/PetsPage/Grid"};
constexpr std::string_view kGridContent[2] = {"MenuCanvas/ItemScreen/SkinsPage/Grid/Content", "MenuCanvas/ItemScreen/PetsPage/Grid/Content"};
constexpr const char* kKindName[2] = {"skin", "pet"};
// Menu buttons take one press a second.
constexpr double kBetweenPresses = 1.2;
// How long a menu just come up is looked at before the bot decides to shop or play.
constexpr double kLook = 0.4;
constexpr int kDragFinger = 7;
constexpr int kDragFrames = 12;
constexpr float kDragDistance = 300.f;

bool ChildShown(const SceneObject& button, std::string_view child) {
    const SceneObject* c = button.FindChild(child);
    return c && c->ActiveInHierarchy();
}
} // namespace

std::string ShopPilot::Read(std::string_view path) const { return BotEyes::TextAt(path); }

// Empty when the text is missing or does not start with a number, so callers can tell an unread
// counter from a balance of 0.
std::optional<int> ShopPilot::Number(std::string_view path) const {
    const std::string text = Read(path);
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (end == text.c_str()) return std::nullopt;
    return static_cast<int>(v);
}

std::vector<SceneObject*> ShopPilot::Buttons(Kind kind) const {
    const SceneObject* content = Runtime::Current().FindByPath(kGridContent[kind]);
    return content ? content->Children() : std::vector<SceneObject*>{};
}

// The kind bought less often so far, a tie going to the pet: 0 and 0 gives a pet, 1 pet and 0
// skins a skin, 1 and 1 a pet again. A sold-out kind gives way to the other without a check of
// that one, so WouldShop tests for both being sold out first.
ShopPilot::Kind ShopPilot::Wanted() const {
    Kind k = _bought[Pet] <= _bought[Skin] ? Pet : Skin;
    if (_soldOut[k]) k = k == Pet ? Skin : Pet;
    return k;
}

// When the button cannot be pressed now, _lastPress stays as it was, so the next step may try
// again without a pause.
bool ShopPilot::Press(std::string_view path, double now) {
    const auto at = _eyes.Pressable(path);
    if (!at) return false;
    if (Transcript::Enabled()) Transcript::Record("autoplay", {{"screen", "shop"}, {"press", std::string(path)}});
    _hands.Tap(*at);
    _lastPress = now;
    return true;
}

bool ShopPilot::ShopUnlocked() const {
    const SceneObject* padlock = Runtime::Current().FindByPath(kShopPadlock);
    return Runtime::Current().FindByPath(kShopButton) && !(padlock && padlock->ActiveInHierarchy());
}

bool ShopPilot::WouldShop(double now) const {
    if (_eyes.Shown(kShop) || _eyes.Shown(kCelebration)) return true;
    if (!_eyes.Shown("MenuCanvas/MainScreen") || !ShopUnlocked()) return false;
    // True while the look lasts, before the wallet is read: the caller learns that the menu is
    // still taken.
    if (_menuSince < 0 || now - _menuSince < kLook) return true;
    if (_soldOut[Skin] && _soldOut[Pet]) return false;
    const std::optional<int> wallet = Number(kMenuWallet);
    // The same balance as at the last closing would buy nothing new, so the shop is not opened
    // again until the counter changes.
    if (!wallet || *wallet == _closedAtWallet) return false;
    const std::optional<int> price = _price[Wanted()];
    // A price not read yet counts as affordable, since only a visit can show it.
    return !price || *wallet >= *price;
}

bool ShopPilot::Step(double now, bool menuShown) {
    // The shop or a celebration over the menu ends the look, so a fresh one starts when the menu
    // is back on top.
    if (!menuShown || _eyes.Shown(kShop) || _eyes.Shown(kCelebration)) _menuSince = -1;
    else if (_menuSince < 0) _menuSince = now;
    if (_eyes.Shown(kCelebration)) return false;   // the screen table claims it
    if (_eyes.Shown(kShop)) return ShopStep(now);
    return menuShown && MenuStep(now);
}

bool ShopPilot::MenuStep(double now) {
    if (!WouldShop(now)) return false;
    if (now - _menuSince < kLook) return true;   // a look at the menu first
    if (_lastPress >= 0 && now - _lastPress < kBetweenPresses) return true;
    return Press(kShopButton, now);
}

// One touch spread over many steps: down at 150 below the centre's y, then 12 moves of 25 each to
// 150 above it, and the lift on the call after. Each call does one of these.
bool ShopPilot::DragGridUp(Kind kind, double now) {
    InputState& input = Runtime::Current().GetInput();
    if (_dragFrame < 0) {
        const SceneObject* grid = Runtime::Current().FindByPath(kGrid[kind]);
        const auto centre = grid ? UiSystem::ScreenCenterOf(*grid) : std::nullopt;
        if (!centre) return false;
        _dragAt = *centre - Vec2(0.f, kDragDistance * 0.5f);
        input.TouchDown(kDragFinger, _dragAt);
        _dragFrame = 0;
        return true;
    }
    if (++_dragFrame <= kDragFrames) {
        input.TouchMove(kDragFinger, _dragAt + Vec2(0.f, kDragDistance * static_cast<float>(_dragFrame) / kDragFrames));
        return true;
    }
    input.TouchUp(kDragFinger, _dragAt + Vec2(0.f, kDragDistance));
    _dragFrame = -1;
    // The drag counts as a press, so the pause runs before the item is looked for again.
    _lastPress = now;
    return true;
}

bool ShopPilot::ShopStep(double now) {
    // The kind just bought comes before Wanted, whose answer the purchase may have turned: after
    // the first pet it says skin, while the pet is still to be chosen.
    const Kind kind = _choosing >= 0 ? static_cast<Kind>(_choosing) : Wanted();
    // A drag under way goes before the pause and the tab check, as its finger is still down.
    if (_dragFrame >= 0) return DragGridUp(kind, now);
    if (_lastPress >= 0 && now - _lastPress < kBetweenPresses) return true;
    // The price below is stored under this kind, so its tab must be the active one first.
    if (!_eyes.Shown(kTabActive[kind])) return Press(kTab[kind], now) || true;
    const std::vector<SceneObject*> buttons = Buttons(kind);

    // Just bought: choose the newest item (the last one that shows its icon).
    if (_choosing >= 0) {
        SceneObject* newest = nullptr;
        for (SceneObject* b : buttons)
            if (ChildShown(*b, "Icon")) newest = b;
        // The choice is over once the item shows as selected, not when it is tapped; a tap that
        // did not take is repeated after the pause.
        if (!newest || ChildShown(*newest, "Selected")) {
            _choosing = -1;
            return true;
        }
        if (const auto at = _eyes.Pressable(*newest)) {
            if (Transcript::Enabled()) Transcript::Record("autoplay", {{"screen", "shop"}, {"press", newest->PathName()}});
            _hands.Tap(*at);
            _lastPress = now;
            return true;
        }
        return DragGridUp(kind, now);
    }

    const std::optional<int> price = Number(kPrice), wallet = Number(kShopWallet);
    if (price) _price[kind] = *price;
    const SceneObject* next = nullptr;
    for (const SceneObject* b : buttons)
        if (ChildShown(*b, "Lock")) {
            next = b;
            break;
        }
    if (!next) _soldOut[kind] = true;
    if (next && price && wallet && *wallet >= *price) {
        const SceneObject* label = next->FindChild("Name");
        const Text* name = label ? label->GetComponent<Text>() : nullptr;
        // The purchase is noted only once the unlock button took the tap; otherwise the next step
        // tries again.
        if (!Press(kUnlock, now)) return true;
        _purchases.push_back({kKindName[kind], name ? name->GetText() : std::string(), *price});
        ++_bought[kind];
        _choosing = kind;
        _closedAtWallet = -1;
        return true;
    }
    // Nothing to buy (now) of what it saves for: back to the menu.
    if (const std::optional<int> left = Number(kShopWallet)) _closedAtWallet = *left;
    // The step counts as used even if the close button cannot be pressed yet, and the next one
    // tries again.
    return Press(kClose, now) || true;
}

} // namespace vz
