/*
 * Turns the bot's decisions into touch events, keeping the walking finger's state so that each
 * down gets one matching up.
 */
#include "app/autoplay/BotHands.h"

#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"

#include <algorithm>

namespace vz {

namespace {
constexpr int kWalkingFinger = 0;
} // namespace

void BotHands::Hold(Vec2 at) {
    if (_holding) return;
    _runtime.GetInput().TouchDown(kWalkingFinger, at);
    _heldAt = at;
    _holding = true;
}

void BotHands::Release() {
    if (!_holding) return;
    // Lifted where it was put down, so the touch does not move.
    _runtime.GetInput().TouchUp(kWalkingFinger, _heldAt);
    _holding = false;
}

void BotHands::Tap(Vec2 at) {
    InputState& input = _runtime.GetInput();
    int id = kWalkingFinger;
    // Counts up from 1 past ids in use; 0 stays reserved for walking, even when that finger is up.
    const auto& touches = input.Touches();
    while (id == kWalkingFinger || std::any_of(touches.begin(), touches.end(), [&](const Touch& t) { return t.id == id; })) ++id;
    input.TouchDown(id, at);
    input.TouchUp(id, at);
    ++_taps;
}

} // namespace vz
