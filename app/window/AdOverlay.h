#pragma once
// The full-screen ad as the window shows it: a cover over the game with the ad's kind, a
// countdown and a close box. While it shows, presses go to it, not to the game (on a phone
// the ad covers the app); the close box ends the ad, a press elsewhere is a tap on the ad.
#include "app/window/PaintTarget.h"
#include "engine/core/Math.h"

namespace vz {

class AdOverlay {
public:
    // Whether an ad is on show now.
    static bool Showing();
    static void Draw(IPaintTarget& target, Vec2 targetSize);
    // A press at window pixel `at` on a target of `targetSize`: true when the ad took it.
    static bool Press(Vec2 at, Vec2 targetSize);
    // The close box, in target pixels.
    static PaintRect CloseBox(Vec2 targetSize);
};

} // namespace vz
