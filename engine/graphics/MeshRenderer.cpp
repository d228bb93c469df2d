#include "engine/graphics/MeshRenderer.h"

#include <cmath>

namespace vz {

Bounds MeshRenderer::LocalBounds() const {
    Vec3 extents = glm::abs(_size) * 0.5f;
    if (_primitive == MeshPrimitive::Plane) extents.y = 0.f;
    if (_primitive == MeshPrimitive::Quad) extents.z = 0.f;
    return {_center, extents};
}

Bounds MeshRenderer::WorldBounds() const {
    const Bounds local = LocalBounds();
    const Mat4 m = Object().LocalToWorld();
    // The world box of a posed box: its centre moves with the pose, and each world axis
    // gathers the local extents through the absolute values of the matrix.
    const Vec3 center = Vec3(m * Vec4(local.center, 1.f));
    Vec3 extents{0.f};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) extents[row] += std::abs(m[col][row]) * local.extents[col];
    return {center, extents};
}

} // namespace vz
