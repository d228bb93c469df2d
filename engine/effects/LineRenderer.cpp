/*
 * Edits a line's points by index and converts them to world space on request. Counts and indices
 * are checked first, and a refused call logs a warning and leaves the points unchanged.
 */
#include "engine/effects/LineRenderer.h"

#include "platform/Log.h"

namespace vz {

void LineRenderer::SetPositionCount(int count) {
    if (count < 0) {
        Log::Warning("A line on {} cannot have {} points; it keeps {}", Name(), count, _points.size());
        return;
    }
    // Growing from 2 to 4 keeps points 0 and 1 and adds two at the origin; shrinking drops points
    // from the end.
    _points.resize(static_cast<std::size_t>(count), Vec3(0.f));
}

Vec3 LineRenderer::Position(int index) const {
    if (index < 0 || index >= PositionCount()) {
        Log::Warning("The line on {} has no point {} (it has {})", Name(), index, _points.size());
        return Vec3(0.f);
    }
    return _points[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPosition(int index, Vec3 point) {
    if (index < 0 || index >= PositionCount()) {
        Log::Warning("The line on {} has no point {} (it has {})", Name(), index, _points.size());
        return;
    }
    _points[static_cast<std::size_t>(index)] = point;
}

std::vector<Vec3> LineRenderer::WorldPositions() const {
    if (_worldSpace) return _points;
    std::vector<Vec3> out;
    out.reserve(_points.size());
    // Computed anew on each call, so the result follows the object's current transform.
    for (const Vec3& p : _points) out.push_back(Object().TransformPoint(p));
    return out;
}

} // namespace vz
