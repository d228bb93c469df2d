/*
 * Keeps a trap's shots packed at the front of a fixed array, oldest first. Add prunes before it
 * stores, and the queries skip references that have gone empty since.
 */
#include "game/traps/ShotsInFlight.h"

#include "engine/physics/Collider.h"

#include <glm/geometric.hpp>

#include <cmath>

void ShotsInFlight::Add(Projectile& shot) {
    // When full, the shots move down one place over the oldest; the count drops from 32 to 31 and
    // the new shot takes index 31.
    if (Prune() == kCapacity) {
        std::move(_shots.begin() + 1, _shots.end(), _shots.begin());
        --_count;
    }
    _shots[static_cast<std::size_t>(_count++)] = &shot;
}

int ShotsInFlight::Prune() {
    int kept = 0;
    for (int i = 0; i < _count; ++i)
        if (_shots[static_cast<std::size_t>(i)]) _shots[static_cast<std::size_t>(kept++)] = _shots[static_cast<std::size_t>(i)];
    // Clears the slots left behind by the packing, so none beyond the count still refers to a
    // shot.
    for (int i = kept; i < _count; ++i) _shots[static_cast<std::size_t>(i)] = nullptr;
    _count = kept;
    return _count;
}

bool ShotsInFlight::Any() const {
    for (int i = 0; i < _count; ++i)
        if (_shots[static_cast<std::size_t>(i)]) return true;
    return false;
}

bool ShotsInFlight::AnyStraightShotAhead(const TrapZone::Footprint& f) const {
    for (int i = 0; i < _count; ++i) {
        const Projectile* p = _shots[static_cast<std::size_t>(i)].Get();
        if (!p || p->Removed()) continue;
        const vz::SceneObject& o = p->Object();
        const vz::Vec3 forward = o.Forward();
        vz::Vec3 dir{forward.x, 0.f, forward.z};
        const float length = glm::length(dir);
        // A shot falling or rising straight has no way across the ground: it counts while it lasts.
        if (length < 1e-4f) return true;
        dir /= length;
        const vz::Vec3 at = o.Position();
        // Signed distance along the flight from the shot to the marking's centre, negative once it
        // has passed.
        const float ahead = (f.centre.x - at.x) * dir.x + (f.centre.z - at.z) * dir.z;
        // Half the marking's extent measured along the flight direction. With a half of 1, a shot
        // 1.5 past the centre still counts, and one 1.7 past does not.
        const float half = std::abs(glm::dot(f.across, dir)) * f.halfAcross + std::abs(glm::dot(f.along, dir)) * f.halfAlong;
        if (ahead > -(half + kStraightShotReach)) return true;
    }
    return false;
}

void ShotsInFlight::CollectColliders(std::vector<const vz::Collider*>& out) const {
    ForEach([&](const Projectile& p) {
        for (const vz::Collider* c : p.Object().GetComponentsInChildren<vz::Collider>(true)) out.push_back(c);
    });
}
