#pragma once
// A screen the player sizes (the window, the page's canvas): a resolution change (the graphics
// quality) never resizes it, for presses must keep landing where they are aimed. The world is
// drawn at the share of the screen the resolution asks for and stretched over it; the
// interface stays sharp. The window's display and the page's differ only in their
// screenshots.
#include "engine/graphics/IDisplay.h"

namespace vz {

class Runtime;

class ScaledDisplay : public IDisplay {
public:
    explicit ScaledDisplay(Runtime& runtime) : _runtime(runtime) {}

    // Answers the screen as it is; the world's scale becomes the asked size over the
    // screen's, side by side, at most 1. A desktop window or a page stays as it is when the
    // game asks for full screen.
    Vec2 ApplyResolution(int width, int height, bool fullscreen) final;

    static float WorldScaleFor(Vec2 screen, int width, int height);

protected:
    Runtime& _runtime;
};

} // namespace vz
