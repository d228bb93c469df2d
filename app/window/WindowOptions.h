#pragma once
// What the command line says about the window and the screenshot option.
#include <string>

namespace vz {

struct WindowOptions {
    int width = 540;           // --size WxH: the window's pixels (portrait)
    int height = 960;
    std::string screenshot;    // --screenshot FILE.png: take one picture and exit
    double at = 0;             // --at SECONDS: the simulated time of that picture
};

} // namespace vz
