#pragma once
// The game's screen in the window and in the screenshot option's pictures: a screen the
// player sizes (ScaledDisplay.h: the graphics quality scales the world, never the window).
// Screenshots are drawn afresh into memory at `scale` times the screen and written as PNG
// files.
#include "app/window/ScaledDisplay.h"

namespace vz {

class WindowDisplay final : public ScaledDisplay {
public:
    using ScaledDisplay::ScaledDisplay;

    void SaveScreenshot(const std::string& path, int scale) override;
};

} // namespace vz
