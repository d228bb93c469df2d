/*
 * Flattens the object's 3D pose into the UI plane and builds the circle and box shapes there. Both
 * kinds start from the same frame, so offset and scale are treated alike; world z is dropped.
 */
#include "engine/physics/Collider2D.h"

#include "platform/Log.h"

#include <algorithm>
#include <cmath>

namespace vz {

Collider2D::PlaneFrame Collider2D::Frame() const {
    const SceneObject& o = Object();
    Vec3 c = o.TransformPoint(Vec3(_offset, 0.f));
    Vec3 x = o.Rotation() * kRight;
    Vec3 s = glm::abs(o.LossyScale());
    return {Vec2(c), Vec2(x), Vec2(s)};
}

Shape2 CircleCollider2D::WorldShape() const {
    PlaneFrame f = Frame();
    // The larger scale wins, as a circle stays round: radius 0.5 at scale (2, 3) gives 1.5.
    return Shape2::Circle(f.center, _radius * std::max(f.scale.x, f.scale.y));
}

void CircleCollider2D::CheckData() {
    if (_radius < 0.f) Log::Warning("CircleCollider2D on {} has a negative radius {}; its size is used", Name(), _radius);
}

Shape2 BoxCollider2D::WorldShape() const {
    PlaneFrame f = Frame();
    return Shape2::Box(f.center, f.xAxis, _size * 0.5f * f.scale);
}

void BoxCollider2D::CheckData() {
    if (_size.x < 0.f || _size.y < 0.f) Log::Warning("BoxCollider2D on {} has a negative size; its sizes are used", Name());
}

} // namespace vz
