#pragma once
// A line through two or more points, `width` wide: in the object's local space (the
// default: the line moves and turns with its object, as a muzzle's laser does), or in
// world space.
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Schema.h"
#include "engine/scene/Behaviour.h"

#include <vector>

namespace vz {

class LineRenderer final : public Behaviour {
    VZ_TYPE(LineRenderer, Behaviour)
public:
    static void Describe(Schema<LineRenderer>& s) {
        s.Field("points", &LineRenderer::_points)
            .Field("width", &LineRenderer::_width)
            .Field("color", &LineRenderer::_color)
            .Field("worldSpace", &LineRenderer::_worldSpace);
    }

    int PositionCount() const { return static_cast<int>(_points.size()); }
    // New points start at the origin; a count below 0 is refused (logged).
    void SetPositionCount(int count);
    // An index outside the line is refused (logged); reading one answers the origin.
    Vec3 Position(int index) const;
    void SetPosition(int index, Vec3 point);
    const std::vector<Vec3>& Positions() const { return _points; }
    void SetPositions(std::vector<Vec3> points) { _points = std::move(points); }
    // The points in world space, as the line is drawn now.
    std::vector<Vec3> WorldPositions() const;

    bool WorldSpace() const { return _worldSpace; }
    void SetWorldSpace(bool world) { _worldSpace = world; }
    float Width() const { return _width; }
    void SetWidth(float width) { _width = width; }
    Color GetColor() const { return _color; }
    void SetColor(Color c) { _color = c; }
    bool IsVisible() const { return IsActiveAndEnabled(); }

private:
    std::vector<Vec3> _points{Vec3(0.f), Vec3(0.f)};
    float _width = 0.05f;
    Color _color = Color::White();
    bool _worldSpace = false;
};

} // namespace vz
