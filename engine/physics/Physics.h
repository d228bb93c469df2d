#pragma once
// Questions asked of the running game's physics: rays, points, layers. They read every
// collider as it is at the moment of the call — its pose, layer and enabled flag — so a
// collider switched off is never hit from that moment, even before the next step.
//
// Defaults: every layer, no length limit, and trigger colliders ARE hit (the game's traps
// are triggers); pass TriggerQuery::Ignore to look through them. A ray that starts inside
// a collider does not hit that collider.
#include "engine/core/Geometry.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/RaycastHit.h"

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vz {

class Collider2D;

class Physics {
public:
    static constexpr std::uint32_t kAllLayers = PhysicsLayers::kAll;
    static constexpr float kNoLimit = std::numeric_limits<float>::infinity();

    // The nearest hit (ties: the collider created first).
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kNoLimit,
                                             std::uint32_t layerMask = kAllLayers, TriggerQuery triggers = TriggerQuery::Hit);
    // Every hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kNoLimit,
                                              std::uint32_t layerMask = kAllLayers, TriggerQuery triggers = TriggerQuery::Hit);

    // Layer masks by name: Physics::LayerMask("Ground", "Wall").
    template <class... Names> static std::uint32_t LayerMask(const Names&... names) {
        return LayerMaskOf({std::string_view(names)...});
    }
    static std::uint32_t LayerMaskOf(std::initializer_list<std::string_view> names);
    static std::string LayerToName(int layer);      // "" when unnamed
    static int NameToLayer(std::string_view name);  // -1 when no layer has the name

    static bool LayersCollide(int a, int b);
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static Vec3 Gravity();
    static void SetGravity(Vec3 gravity);
};

class Physics2D {
public:
    // The first collider (by creation order) that holds the point, or null.
    static Collider2D* OverlapPoint(Vec2 point, std::uint32_t layerMask = Physics::kAllLayers,
                                    TriggerQuery triggers = TriggerQuery::Hit);
    // All that hold it, in creation order.
    static std::vector<Collider2D*> OverlapPointAll(Vec2 point, std::uint32_t layerMask = Physics::kAllLayers,
                                                    TriggerQuery triggers = TriggerQuery::Hit);
    static std::optional<RaycastHit2D> Raycast(Vec2 origin, Vec2 direction, float maxDistance = Physics::kNoLimit,
                                               std::uint32_t layerMask = Physics::kAllLayers,
                                               TriggerQuery triggers = TriggerQuery::Hit);
    static Vec2 Gravity();
    static void SetGravity(Vec2 gravity);
};

} // namespace vz
