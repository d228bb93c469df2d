#pragma once
// The page's pictures: images of the packed content as the browser decoded them while the page
// loaded, and texts set by the browser in the UI font (DejaVu Sans, packed with the content).
#include "app/window/MemoryPaintTarget.h"

#include <string>

namespace vz {

class BrowserPictures final : public IPictureSource {
public:
    explicit BrowserPictures(std::string contentFolder) : _contentFolder(std::move(contentFolder)) {}

    std::optional<RgbaImage> LoadImage(const std::string& path, std::string& error) override;
    std::optional<RgbaImage> SetText(const std::string& text, int pixelSize, int wrapWidth, TextAlign align) override;

private:
    std::string _contentFolder;
};

} // namespace vz
