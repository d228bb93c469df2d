#include "engine/physics/BoxVolume.h"

#include "engine/physics/BoundsMath.h"
#include "engine/physics/Shapes.h"

namespace vz {

bool BoxVolume::Contains(Vec3 worldPoint) const {
    const SceneObject& o = Object();
    // A small allowance keeps points on the surface inside despite rounding in the pose.
    Vec3 half = _size * 0.5f * glm::abs(o.LossyScale()) + Vec3(1e-5f);
    return vz::Contains(Shape3::Box(o.TransformPoint(_center), o.Rotation(), half), worldPoint);
}

Bounds BoxVolume::WorldBounds() const { return WorldBoundsOf(Object(), Bounds{_center, glm::abs(_size) * 0.5f}); }

} // namespace vz
