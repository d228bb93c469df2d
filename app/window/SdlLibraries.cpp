/*
 * Starts SDL, then the font library, then the PNG loader, stopping at the first failure with its
 * message kept; the flags let the destructor close just what was opened.
 */
#include "app/window/SdlLibraries.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

namespace vz {

SdlLibraries::SdlLibraries(Uint32 subsystems) {
    // Sprites are drawn scaled; smooth them.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_Init(subsystems) != 0) {
        _error = SDL_GetError();
        return;
    }
    _sdl = true;
    if (TTF_Init() != 0) {
        _error = TTF_GetError();
        return;
    }
    _ttf = true;
    // IMG_Init returns the loaders that are ready, so the PNG bit is tested.
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        _error = IMG_GetError();
        return;
    }
    _image = true;
}

SdlLibraries::~SdlLibraries() {
    if (_image) IMG_Quit();
    if (_ttf) TTF_Quit();
    if (_sdl) SDL_Quit();
}

} // namespace vz
