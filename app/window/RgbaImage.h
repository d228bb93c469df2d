#pragma once
// A picture in memory: 8-bit RGBA pixels, rows from the top. Screenshots are taken into
// one, and tests read their pixels.
#include <cstdint>
#include <vector>

namespace vz {

struct Rgba8 {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    friend bool operator==(const Rgba8&, const Rgba8&) = default;
};

class RgbaImage {
public:
    RgbaImage() = default;
    RgbaImage(int width, int height) : _width(width), _height(height), _pixels(static_cast<std::size_t>(width) * height) {}

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool Empty() const { return _pixels.empty(); }
    // (0, 0) is the top-left pixel; a point outside answers transparent black.
    Rgba8 At(int x, int y) const {
        if (x < 0 || y < 0 || x >= _width || y >= _height) return {0, 0, 0, 0};
        return _pixels[static_cast<std::size_t>(y) * _width + x];
    }
    void Set(int x, int y, Rgba8 c) {
        if (x >= 0 && y >= 0 && x < _width && y < _height) _pixels[static_cast<std::size_t>(y) * _width + x] = c;
    }
    // Every pixel the same colour (a picture of nothing).
    bool IsUniform() const {
        for (const Rgba8& p : _pixels)
            if (!(p == _pixels.front())) return false;
        return true;
    }
    const std::vector<Rgba8>& Pixels() const { return _pixels; }
    std::vector<Rgba8>& Pixels() { return _pixels; }

private:
    int _width = 0;
    int _height = 0;
    std::vector<Rgba8> _pixels;
};

} // namespace vz
