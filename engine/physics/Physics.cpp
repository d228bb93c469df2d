/*
 * Answers ray, point, layer and gravity requests by looking up the current runtime's physics
 * system anew in each call. Without one, queries find nothing, setters do nothing and getters fall
 * back to defaults. Queries walk the live colliders of the 3D or 2D world, filter them by layer
 * and trigger flag, then test their shapes; creation order settles ties, so results do not hang on
 * the walk's order.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/Runtime.h"

#include <algorithm>

namespace vz {

namespace {

// The fallback is a function-local static, so a reference to it stays valid after return; a
// system's own layers can be used only while that system lives.
const PhysicsLayers& CurrentLayers() {
    static const PhysicsLayers defaults;
    const PhysicsSystem* system = PhysicsSystem::Current();
    return system ? system->Layers() : defaults;
}

// The shift brings the collider's layer bit down to bit 0: with mask 0x140, layer 6 leaves 5,
// which is odd and passes, while layer 7 leaves 2 and fails. The layer must lie in 0–31, since a
// wider shift is undefined.
template <class C> bool Eligible(const C& c, std::uint32_t mask, TriggerQuery triggers) {
    const int layer = c.Object().Layer();
    return (mask >> layer & 1u) != 0 && (triggers == TriggerQuery::Hit || !c.IsTrigger());
}

// Nearest first; equal distances go to the collider created first.
template <class H> void SortHits(std::vector<H>& hits) {
    // The tie-break is needed because std::sort is not stable. Get() is dereferenced unchecked, so
    // each hit must still refer to a live collider.
    std::sort(hits.begin(), hits.end(), [](const H& x, const H& y) {
        if (x.distance != y.distance) return x.distance < y.distance;
        return Runtime::OrderOf(*x.collider.Get()) < Runtime::OrderOf(*y.collider.Get());
    });
}

} // namespace

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask, TriggerQuery triggers) {
    std::vector<RaycastHit> hits;
    const PhysicsSystem* system = PhysicsSystem::Current();
    Ray unit{ray.origin, SafeNormalize(ray.direction)};
    // The negated test also turns away a NaN maxDistance, which `maxDistance < 0` would let
    // through; zero and infinity pass.
    if (!system || unit.direction == Vec3(0.f) || !(maxDistance >= 0.f)) return hits;
    system->World3D().ForEachLive([&](const Collider& c) {
        if (!Eligible(c, layerMask, triggers)) return;
        if (auto hit = c.Raycast(unit, maxDistance)) hits.push_back(*hit);
    });
    SortHits(hits);
    return hits;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask, TriggerQuery triggers) {
    // RaycastAll's first hit, kept in one pass (no list of hits to build and sort: aiming
    // traps ask every frame).
    const PhysicsSystem* system = PhysicsSystem::Current();
    Ray unit{ray.origin, SafeNormalize(ray.direction)};
    if (!system || unit.direction == Vec3(0.f) || !(maxDistance >= 0.f)) return std::nullopt;
    std::optional<RaycastHit> nearest;
    std::uint64_t nearestOrder = 0;
    system->World3D().ForEachLive([&](const Collider& c) {
        if (!Eligible(c, layerMask, triggers)) return;
        auto hit = c.Raycast(unit, maxDistance);
        if (!hit) return;
        const std::uint64_t order = Runtime::OrderOf(c);
        // Must agree with SortHits so that both calls name the same nearest hit. With a hit at
        // distance 2 and order 7 held, one at 2 with order 3 replaces it, but order 9 does not.
        if (nearest && !(hit->distance < nearest->distance || (hit->distance == nearest->distance && order < nearestOrder))) return;
        nearest = hit;
        nearestOrder = order;
    });
    return nearest;
}

std::uint32_t Physics::LayerMaskOf(std::initializer_list<std::string_view> names) { return CurrentLayers().Mask(names); }
std::string Physics::LayerToName(int layer) { return CurrentLayers().Name(layer); }
int Physics::NameToLayer(std::string_view name) { return CurrentLayers().Layer(name); }
bool Physics::LayersCollide(int a, int b) { return CurrentLayers().Collide(a, b); }

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    // Ignoring is stored as its inverse, a pair that does not collide. Without a system the
    // request is dropped, not kept for a later one.
    if (PhysicsSystem* system = PhysicsSystem::Current()) system->Layers().SetCollide(a, b, !ignore);
}

Vec3 Physics::Gravity() {
    const PhysicsSystem* system = PhysicsSystem::Current();
    return system ? system->Gravity() : Vec3(0.f, -9.81f, 0.f);
}

void Physics::SetGravity(Vec3 gravity) {
    if (PhysicsSystem* system = PhysicsSystem::Current()) system->SetGravity(gravity);
}

// ---- 2D

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, std::uint32_t layerMask, TriggerQuery triggers) {
    std::vector<Collider2D*> found;
    const PhysicsSystem* system = PhysicsSystem::Current();
    if (!system) return found;
    system->World2D().ForEachLive([&](const Collider2D& c) {
        if (Eligible(c, layerMask, triggers) && c.OverlapPoint(point)) found.push_back(const_cast<Collider2D*>(&c));
    });
    std::sort(found.begin(), found.end(),
              [](const Collider2D* x, const Collider2D* y) { return Runtime::OrderOf(*x) < Runtime::OrderOf(*y); });
    return found;
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, std::uint32_t layerMask, TriggerQuery triggers) {
    auto found = OverlapPointAll(point, layerMask, triggers);
    return found.empty() ? nullptr : found.front();
}

std::optional<RaycastHit2D> Physics2D::Raycast(Vec2 origin, Vec2 direction, float maxDistance, std::uint32_t layerMask,
                                               TriggerQuery triggers) {
    const PhysicsSystem* system = PhysicsSystem::Current();
    Vec2 dir = SafeNormalize(direction);
    if (!system || dir == Vec2(0.f) || !(maxDistance >= 0.f)) return std::nullopt;
    std::vector<RaycastHit2D> hits;
    system->World2D().ForEachLive([&](const Collider2D& c) {
        if (!Eligible(c, layerMask, triggers)) return;
        RaycastHit2D hit;
        const Shape2 shape = c.WorldShape();
        // Shapes with infinite or NaN bounds are turned away before RayHit runs, which writes
        // distance and normal straight into the hit.
        if (!BoundsOf(shape).Finite() || !RayHit(shape, origin, dir, maxDistance, hit.distance, hit.normal)) return;
        // dir has unit length, so the distance scales it directly: from (1, 0) along (0, 1),
        // distance 3 gives (1, 3).
        hit.point = origin + dir * hit.distance;
        hit.collider = Ref<Collider2D>(const_cast<Collider2D*>(&c));
        hit.object = ObjectRef(&c.Object());
        hits.push_back(hit);
    });
    if (hits.empty()) return std::nullopt;
    SortHits(hits);
    return hits.front();
}

Vec2 Physics2D::Gravity() {
    const PhysicsSystem* system = PhysicsSystem::Current();
    return system ? system->Gravity2D() : Vec2(0.f, -9.81f);
}

void Physics2D::SetGravity(Vec2 gravity) {
    if (PhysicsSystem* system = PhysicsSystem::Current()) system->SetGravity2D(gravity);
}

} // namespace vz
