#pragma once
// A box-shaped region of the world that code can ask "is this point inside" — for
// volumes made at run time (a zone spawned with a room piece, a placement area). It turns
// and scales with its object; it takes part in no contacts and stops no rays.
#include "engine/core/Geometry.h"
#include "engine/core/Schema.h"
#include "engine/scene/Behaviour.h"

namespace vz {

class BoxVolume final : public Behaviour {
    VZ_TYPE(BoxVolume, Behaviour)
public:
    Vec3 Center() const { return _center; }
    void SetCenter(Vec3 center) { _center = center; }
    Vec3 Size() const { return _size; }
    void SetSize(Vec3 size) { _size = size; }

    // Inside or on the surface, where the object stands now.
    bool Contains(Vec3 worldPoint) const;
    Bounds WorldBounds() const;

    static void Describe(Schema<BoxVolume>& s) { s.Field("center", &BoxVolume::_center).Field("size", &BoxVolume::_size); }

private:
    Vec3 _center{0.f};
    Vec3 _size{1.f};
};

} // namespace vz
