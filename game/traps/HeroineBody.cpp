/*
 * Measures the heroine's capsule relative to her feet, so that At can place it anywhere by adding
 * an offset.
 */
#include "game/traps/HeroineBody.h"

#include "engine/physics/Collider.h"
#include "game/player/PlayerController.h"

#include <algorithm>

vz::Shape3 HeroineBody::AtOrigin() {
    if (PlayerController* heroine = PlayerController::Instance.Get())
        if (const auto* capsule = heroine->GetComponent<vz::CapsuleCollider>()) {
            vz::Shape3 shape = capsule->WorldShape();
            const vz::Vec3 feet = heroine->Object().Position();
            // The centre and both segment ends hold world positions, so all three must shift
            // together.
            shape.center -= feet;
            shape.a -= feet;
            shape.b -= feet;
            return shape;
        }
    // The ends are inset by the radius: 0.3 to 1.3, with 0.3 around them, spans heights 0 to 1.6.
    return vz::Shape3::Capsule({0.f, kRadius, 0.f}, {0.f, kHeight - kRadius, 0.f}, kRadius);
}

vz::Shape3 HeroineBody::At(vz::Vec3 feet) {
    vz::Shape3 s = AtOrigin();
    s.center += feet;
    s.a += feet;
    s.b += feet;
    return s;
}

float HeroineBody::Radius(const vz::Shape3& body) {
    const vz::Aabb box = vz::BoundsOf(body);
    return std::max({std::abs(box.lo.x), std::abs(box.hi.x), std::abs(box.lo.z), std::abs(box.hi.z)});
}

float HeroineBody::Top(const vz::Shape3& body) { return vz::BoundsOf(body).hi.y; }
