#pragma once
// The game's screen when it has a window (or the screenshot option's picture, with no
// window). Screenshots are drawn afresh into memory at `scale` times the screen and
// written as PNG files; a resolution change resizes the window, kept within the desktop
// with its shape. A desktop window stays a window when the game asks for full screen.
#include "engine/graphics/IDisplay.h"

#include <SDL.h>

namespace vz {

class Runtime;

class WindowDisplay final : public IDisplay {
public:
    // `window` may be null: the screen then keeps its size.
    WindowDisplay(Runtime& runtime, SDL_Window* window) : _runtime(runtime), _window(window) {}

    Vec2 ApplyResolution(int width, int height, bool fullscreen) override;
    void SaveScreenshot(const std::string& path, int scale) override;

private:
    Runtime& _runtime;
    SDL_Window* _window;
};

} // namespace vz
