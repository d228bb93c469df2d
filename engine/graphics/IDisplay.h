#pragma once
// The screen the game draws on. Headless runs have no screen: a resolution change just
// becomes the reported screen size and screenshots are only recorded. The window plugs in
// a display that really resizes and writes PNG files.
#include "engine/core/Math.h"

#include <string>

namespace vz {

class IDisplay {
public:
    virtual ~IDisplay() = default;
    // Changes the resolution; answers the screen size in pixels it has afterwards (a
    // window may not get all it asked for).
    virtual Vec2 ApplyResolution(int width, int height, bool fullscreen) = 0;
    // Writes the last presented frame, `scale` times the screen resolution, as a PNG file.
    virtual void SaveScreenshot(const std::string& path, int scale) = 0;
};

class HeadlessDisplay final : public IDisplay {
public:
    Vec2 ApplyResolution(int width, int height, bool) override {
        return {static_cast<float>(width), static_cast<float>(height)};
    }
    void SaveScreenshot(const std::string&, int) override {}
};

} // namespace vz
