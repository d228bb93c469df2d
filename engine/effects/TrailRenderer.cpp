#include "engine/effects/TrailRenderer.h"

#include "engine/time/Time.h"

namespace vz {

void TrailRenderer::OnAfterFrame() {
    const double now = Time::SinceStartPrecise();
    // The lifetime is a designer's float (0.3 is a hair above 0.3): compare with slack.
    const double life = static_cast<double>(_time) - 1e-6;
    while (!_points.empty() && now - _points.front().time >= life) _points.pop_front();
    if (!_emitting) return;
    const Vec3 here = Object().Position();
    if (_points.empty() || glm::length(here - _points.back().position) >= _minVertexDistance) _points.push_back({here, now});
}

} // namespace vz
