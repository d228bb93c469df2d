#pragma once
// The SDL libraries one run of the window (or of the screenshot option) needs: SDL with
// the subsystems asked for, the font library and the PNG loader; closed again in reverse.
#include <SDL.h>

#include <string>

namespace vz {

class SdlLibraries {
public:
    explicit SdlLibraries(Uint32 subsystems);
    ~SdlLibraries();
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;

    bool Ok() const { return _error.empty(); }
    const std::string& Error() const { return _error; }

private:
    bool _sdl = false;
    bool _ttf = false;
    bool _image = false;
    std::string _error;
};

} // namespace vz
