#pragma once
// The game's screen in the window and in the screenshot option's pictures. Screenshots
// are drawn afresh into memory at `scale` times the screen and written as PNG files. A
// resolution change never resizes the window (the window is the player's, and presses must
// keep landing where they are aimed): the world is drawn at the share of the screen the
// resolution asks for and stretched over it, the interface stays sharp. A desktop window
// stays a window when the game asks for full screen.
#include "engine/graphics/IDisplay.h"

namespace vz {

class Runtime;

class WindowDisplay final : public IDisplay {
public:
    explicit WindowDisplay(Runtime& runtime) : _runtime(runtime) {}

    // Answers the screen as it is; the world's scale becomes the asked size over the
    // screen's, side by side, at most 1.
    Vec2 ApplyResolution(int width, int height, bool fullscreen) override;
    void SaveScreenshot(const std::string& path, int scale) override;

    static float WorldScaleFor(Vec2 screen, int width, int height);

private:
    Runtime& _runtime;
};

} // namespace vz
