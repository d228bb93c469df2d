/*
 * Draws a frame through a short-lived software renderer into an SDL surface and hands the pixels
 * back as an RgbaImage, which can also be written to or read from a PNG. CaptureFrame and LoadPng
 * both end in FromSurface, so their pixels have the same layout whatever the surface held. Failure
 * shows as an empty image, an empty optional or false.
 */
#include "app/window/FrameCapture.h"

#include "app/window/FrameRenderer.h"
#include "app/window/ScreenMapping.h"
#include "engine/camera/Camera.h"
#include "engine/content/Content.h"
#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"
#include "platform/Log.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstring>
#include <memory>

namespace vz {

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Can be called before every picture: the font library starts only if it is not running, and
// IMG_Init reports formats that are already loaded. A failure is logged and the caller carries on.
void EnsureDrawingLibraries() {
    if (!TTF_WasInit() && TTF_Init() != 0) Log::Error("The font library cannot start: {}", TTF_GetError());
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) Log::Error("The PNG library cannot start: {}", IMG_GetError());
}

RgbaImage FromSurface(SDL_Surface* surface) {
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return {};
    RgbaImage image(rgba->w, rgba->h);
    SDL_LockSurface(rgba.get());
    // Copied row by row because a surface's pitch may be larger than its width times 4.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&image.Pixels()[static_cast<std::size_t>(y) * rgba->w], static_cast<const char*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba.get());
    return image;
}

} // namespace

RgbaImage CaptureFrame(Runtime& runtime, int width, int height) {
    if (width <= 0 || height <= 0) return {};
    EnsureDrawingLibraries();
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        Log::Error("No picture of {} × {} pixels can be made: {}", width, height, SDL_GetError());
        return {};
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface.get());
    if (!renderer) {
        Log::Error("The software renderer cannot start: {}", SDL_GetError());
        return {};
    }
    {
        // The inner scope ends the frame, and the textures it made, before their renderer is
        // destroyed.
        FrameRenderer frame(renderer, runtime.GetContent().Folder());
        frame.Draw(runtime, {static_cast<float>(width), static_cast<float>(height)});
        frame.DrawAd({static_cast<float>(width), static_cast<float>(height)});
        // SDL may still hold queued drawing; it has to reach the surface before the pixels are
        // read.
        SDL_RenderFlush(renderer);
    }
    SDL_DestroyRenderer(renderer);
    return FromSurface(surface.get());
}

std::optional<Vec2> ProjectToPixel(Runtime& runtime, Vec3 world, int width, int height) {
    const Camera* camera = Camera::Main();
    if (!camera) return std::nullopt;
    const Vec3 s = camera->WorldToScreenPoint(world);
    // Only a perspective camera turns away points at or behind it. The negated test also refuses a
    // depth that is not a number.
    if (!camera->IsOrthographic() && !(s.z > 0.f)) return std::nullopt;
    const TargetMapping map{runtime.GetInput().ScreenSize(), {static_cast<float>(width), static_cast<float>(height)}};
    return map.ToTarget({s.x, s.y});
}

bool SavePng(const RgbaImage& image, const std::string& path, std::string& error) {
    if (image.Empty()) {
        error = "there is no picture to write";
        return false;
    }
    EnsureDrawingLibraries();
    // SDL only reads the pixels here.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba8*>(image.Pixels().data()), image.Width(), image.Height(),
                                                          32, image.Width() * 4, SDL_PIXELFORMAT_RGBA32));
    // The surface borrows the image's memory, so the image has to stay alive until the file is
    // written.
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        error = "cannot write " + path + ": " + (surface ? IMG_GetError() : SDL_GetError());
        return false;
    }
    return true;
}

std::optional<RgbaImage> LoadPng(const std::string& path, std::string& error) {
    EnsureDrawingLibraries();
    SurfacePtr surface(IMG_Load(path.c_str()));
    if (!surface) {
        error = "cannot read " + path + ": " + IMG_GetError();
        return std::nullopt;
    }
    RgbaImage image = FromSurface(surface.get());
    // A file can decode and still fail the conversion to RGBA, which shows up as an empty image.
    if (image.Empty()) {
        error = "cannot read the pixels of " + path;
        return std::nullopt;
    }
    return image;
}

} // namespace vz
