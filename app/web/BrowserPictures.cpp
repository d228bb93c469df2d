/*
 * Turns pixel buffers allocated on the browser side into RgbaImage pictures. LoadImage looks one
 * up by path and SetText has one drawn; both hand the buffer to Adopt, which copies it and frees
 * it.
 */
#include "app/web/BrowserPictures.h"

#include "app/web/Browser.h"

#include <emscripten.h>

#include <cstdlib>
#include <cstring>

namespace vz {

namespace {
// Pixels the browser handed over (malloc'd) into a picture.
std::optional<RgbaImage> Adopt(std::uint8_t* pixels, int width, int height) {
    if (!pixels) return std::nullopt;
    std::optional<RgbaImage> image;
    // A zero or negative size gives no picture, but the buffer is still freed below.
    if (width > 0 && height > 0) {
        image.emplace(width, height);
        // The cast comes first so that the whole product is computed as size_t; 100 × 50 pixels
        // copy 20,000 bytes.
        std::memcpy(image->Pixels().data(), pixels, static_cast<std::size_t>(width) * height * 4);
    }
    std::free(pixels);
    return image;
}
} // namespace

std::optional<RgbaImage> BrowserPictures::LoadImage(const std::string& path, std::string& error) {
    int width = 0, height = 0;
    // The lookup goes by full path, so folder "content" and path "a/b.png" ask for
    // "content/a/b.png".
    char* pixels = emscripten_get_preloaded_image_data((_contentFolder + "/" + path).c_str(), &width, &height);
    auto image = Adopt(reinterpret_cast<std::uint8_t*>(pixels), width, height);
    if (!image) error = "not an image the page has";
    return image;
}

std::optional<RgbaImage> BrowserPictures::SetText(const std::string& text, int pixelSize, int wrapWidth, TextAlign align) {
    int width = 0, height = 0;
    std::uint8_t* pixels = browser::SetText(text, pixelSize, wrapWidth, static_cast<int>(align), width, height);
    return Adopt(pixels, width, height);
}

} // namespace vz
