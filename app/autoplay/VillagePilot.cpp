#include "app/autoplay/VillagePilot.h"

#include "platform/Transcript.h"

#include <string>

namespace vz {

namespace {
// Buttons take a press at a time; the close button one a second.
constexpr double kBetweenPresses = 0.6;
// No ad this long after the build button: none was ready ("Ad not available").
constexpr double kNoAd = 2.5;
// The slot's tick this long after the ad closed, or never: its reward did not come.
constexpr double kNoReward = 3.0;
constexpr const char* kChoices[] = {"VillageCanvas/Choices/Panel/Choice0", "VillageCanvas/Choices/Panel/Choice1",
                                    "VillageCanvas/Choices/Panel/Choice2"};
constexpr const char* kChoiceBuild[] = {"VillageCanvas/Choices/Panel/Choice0/BuildButton", "VillageCanvas/Choices/Panel/Choice1/BuildButton",
                                        "VillageCanvas/Choices/Panel/Choice2/BuildButton"};
} // namespace

void VillagePilot::Begin() {
    _visit = _eyes.SceneLoadedAt();
    _slotTried = false;
    _slot = {};
    _buildPressedAt = -1;
    _adCame = false;
    _adGoneAt = -1;
}

bool VillagePilot::Press(const SceneObject& object, double now, const char* what) {
    const auto at = BotEyes::Pressable(object);
    if (!at) return false;
    if (Transcript::Enabled()) Transcript::Record("autoplay", {{"screen", "village"}, {"press", object.PathName()}, {"for", what}});
    _hands.Tap(*at);
    _lastPress = now;
    return true;
}

SceneObject* VillagePilot::FirstOpenSlot() const {
    const SceneObject* strip = _eyes.Find("VillageCanvas/Strip/Scroll/Viewport/Content");
    if (!strip) return nullptr;
    for (SceneObject* slot : strip->Children())
        if (BotEyes::Pressable(*slot)) return slot;
    return nullptr;
}

bool VillagePilot::ChooseMilestone(double now) {
    if (!_eyes.Shown("VillageCanvas/Choices")) return false;
    for (const char* build : kChoiceBuild)
        if (const SceneObject* b = _eyes.Find(build); b && Press(*b, now, "milestone build")) return true;
    for (const char* card : kChoices)
        if (const SceneObject* c = _eyes.Find(card); c && Press(*c, now, "milestone choice")) return true;
    return true;   // shown, nothing to press yet (its opening)
}

bool VillagePilot::BuildSlot(double now) {
    if (_slotTried) return false;
    SceneObject* slot = _slot.Get();
    if (!slot) {
        slot = FirstOpenSlot();
        if (!slot) return false;   // nothing open to build (or the strip still pops in)
        _slot = slot;
        Press(*slot, now, "slot preview");
        return true;
    }
    if (const SceneObject* tick = slot->FindChild("Built"); tick && BotEyes::Shown(*tick)) {
        _slotTried = true;   // built with the ad's reward
        return false;
    }
    if (_buildPressedAt < 0) {
        const SceneObject* build = slot->FindChild("BuildButton");
        if (build && Press(*build, now, "slot build")) _buildPressedAt = now;
        else if (now - _lastPress > kNoAd) _slotTried = true;   // the preview did not take
        return !_slotTried;
    }
    if (!_adCame) {
        // No ad came up: none was ready ("Ad not available").
        if (now - _buildPressedAt > kNoAd) _slotTried = true;
        return !_slotTried;
    }
    if (_adGoneAt < 0) _adGoneAt = now;
    if (now - _adGoneAt > kNoReward) _slotTried = true;   // closed without its reward
    return !_slotTried;
}

bool VillagePilot::Step(double now) {
    if (_eyes.SceneName() != "BuildingScene") {
        _visit = -1;
        return false;
    }
    if (_eyes.SceneLoadedAt() != _visit) Begin();
    if (_eyes.AdOnScreen()) {
        if (_buildPressedAt >= 0) {
            _adCame = true;
            _adGoneAt = -1;
        }
        return true;
    }
    if (_lastPress >= 0 && now - _lastPress < kBetweenPresses) return true;
    if (ChooseMilestone(now)) return true;
    if (!_eyes.Shown("VillageCanvas/Strip")) return true;   // the strip waits for the choice
    if (BuildSlot(now)) return true;
    if (const SceneObject* close = _eyes.Find("VillageCanvas/CloseButton")) Press(*close, now, "back to the menu");
    return true;
}

} // namespace vz
