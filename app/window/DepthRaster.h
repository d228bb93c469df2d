#pragma once
// A small depth-buffered rasteriser for the world: fills screen triangles into an RGBA
// picture, each pixel whose centre lies inside (top-left rule, so triangles that share an
// edge never both fill it), nearer than what is there. Opaque triangles keep their depth;
// see-through ones blend over what is there and leave the depth as it was, so they never
// hide one another. Colours blend across a triangle when its corners differ.
#include "app/window/RgbaImage.h"
#include "app/window/WorldView.h"

#include <vector>

namespace vz {

class DepthRaster {
public:
    void Resize(int width, int height);
    void Clear(Rgba8 color);
    // Keeps the picture: what the next camera draws lies over it, whatever its depth.
    void ClearDepth();
    void Fill(const ScreenTriangle& triangle, bool seeThrough);

    int Width() const { return _width; }
    int Height() const { return _height; }
    const Rgba8* Pixels() const { return _color.data(); }

private:
    int _width = 0;
    int _height = 0;
    std::vector<Rgba8> _color;
    std::vector<float> _depth;
};

} // namespace vz
