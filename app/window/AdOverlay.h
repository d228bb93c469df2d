#pragma once
// The full-screen ad as the window and the page show it, as a player would see an ad: a
// cover over the game, a title card reading "Ad" with what kind of ad it is and its
// countdown, the "Ad" mark in the corner and a close box. Which network and placement it
// stands for is the ad service's business: it is in the transcript (the "displayed" record),
// not on screen. While it shows, presses go to it, not to the game (on a phone the ad covers
// the app); the close box ends the ad, a press elsewhere is a tap on the ad.
#include "app/window/PaintTarget.h"
#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace vz {

class AdOverlay {
public:
    // Whether an ad is on show now.
    static bool Showing();
    static void Draw(IPaintTarget& target, Vec2 targetSize);
    // A press at window pixel `at` on a target of `targetSize`: true when the ad took it.
    static bool Press(Vec2 at, Vec2 targetSize);
    // The close box and the title card, in target pixels.
    static PaintRect CloseBox(Vec2 targetSize);
    static PaintRect Card(Vec2 targetSize);
    // The card's lines: its title, what the ad is, and its countdown or end.
    static std::vector<std::string> Lines(bool rewarded, double secondsLeft);
};

} // namespace vz
