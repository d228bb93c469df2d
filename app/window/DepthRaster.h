#pragma once
// A small depth-buffered rasteriser for the world: fills screen triangles into an RGBA
// picture, each pixel whose centre lies inside (top-left rule, so triangles that share an
// edge never both fill it), nearer than what is there. Opaque triangles keep their depth;
// see-through ones blend over what is there and leave the depth as it was, so they never
// hide one another. Colours blend across a triangle when its corners differ.
//
// Render shares a camera's triangles out by bands of rows among a few threads; every
// pixel still sees the triangles in their order, so the picture is the same as one
// thread's.
#include "app/window/BandWorkers.h"
#include "app/window/RgbaImage.h"
#include "app/window/WorldView.h"

#include <bit>
#include <cstdint>
#include <vector>

namespace vz {

class DepthRaster {
public:
    explicit DepthRaster(int bands = BandWorkers::DefaultBands()) : _workers(bands) {}

    void Resize(int width, int height);
    void Clear(Rgba8 color);
    // Keeps the picture: what the next camera draws lies over it, whatever its depth.
    void ClearDepth();
    void Fill(const ScreenTriangle& triangle, bool seeThrough);

    // ClearTransparent starts a layer to lay over something else (the cameras drawn over the
    // interface): every pixel clear, its alpha telling how much of the layer covers it.
    enum class Start { Keep, ClearDepth, ClearAll, ClearTransparent };
    // One camera's picture: first the start (clearing to `clear` for the base camera, the
    // depth alone for an overlay, nothing at all for a layer), then the opaque triangles,
    // then the see-through ones. See-through colours blend over what is there keeping
    // straight (not premultiplied) alpha, so a layer's picture blends as it is.
    void Render(Start start, Rgba8 clear, const std::vector<ScreenTriangle>& opaque, const std::vector<ScreenTriangle>& seeThrough);

    int Width() const { return _width; }
    int Height() const { return _height; }
    // Rows from the top, 4 bytes a pixel in R, G, B, A order (SDL's RGBA32).
    const void* Pixels() const { return _color.data(); }
    Rgba8 Pixel(int x, int y) const { return std::bit_cast<Rgba8>(_color[static_cast<std::size_t>(y) * _width + x]); }

private:
    void FillRows(const ScreenTriangle& triangle, bool seeThrough, int rowBegin, int rowEnd);
    void ClearRows(std::uint32_t color, bool depthOnly, int rowBegin, int rowEnd);

    BandWorkers _workers;
    int _width = 0;
    int _height = 0;
    std::vector<std::uint32_t> _color;   // Rgba8 as it lies in memory
    std::vector<float> _depth;
};

} // namespace vz
