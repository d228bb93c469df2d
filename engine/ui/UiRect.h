#pragma once
// A rectangle on the user-interface plane: its lower-left corner and its size. Designer
// data writes {"x": 0, "y": 0, "width": 1, "height": 1}.
#include "engine/core/Math.h"
#include "engine/core/Schema.h"

namespace vz {

struct UiRect {
    float x = 0.f;
    float y = 0.f;
    float width = 0.f;
    float height = 0.f;

    static void Describe(Schema<UiRect>& s) {
        s.Field("x", &UiRect::x).Field("y", &UiRect::y).Field("width", &UiRect::width).Field("height", &UiRect::height);
    }
    static UiRect FromMinMax(Vec2 lo, Vec2 hi) { return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}; }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Edges count as inside; a rectangle of negative size contains nothing.
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    friend bool operator==(const UiRect&, const UiRect&) = default;
};

// Space kept free inside a layout group's rectangle.
struct UiPadding {
    float left = 0.f;
    float right = 0.f;
    float top = 0.f;
    float bottom = 0.f;

    static void Describe(Schema<UiPadding>& s) {
        s.Field("left", &UiPadding::left).Field("right", &UiPadding::right).Field("top", &UiPadding::top).Field("bottom", &UiPadding::bottom);
    }
};

// Where content sits inside a rectangle (layout groups, texts).
VZ_ENUM_CLASS(Alignment, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter,
              LowerRight)

// Horizontal share of the free space left of the content: 0 left, 0.5 centre, 1 right.
inline float AlignmentX(Alignment a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
// Vertical share of the free space below the content: 1 upper, 0.5 middle, 0 lower.
inline float AlignmentY(Alignment a) { return 1.f - static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }

} // namespace vz
