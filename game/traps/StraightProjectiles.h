#pragma once
// The projectiles that fly straight on along their forward direction at their speed: the
// arrow trap's arrow (gone only on contact: one that meets neither the heroine nor a wall
// flies on until the scene is replaced), the ball trap's ball and the hunter's bolt (gone on
// contact or three seconds after they were fired).
#include "game/traps/Projectile.h"

class ArrowTrapProjectile final : public Projectile {
    VZ_TYPE(ArrowTrapProjectile, Projectile)
public:
    void Attack() override { FlyStraight(); }
};

class BallTrapProjectile final : public Projectile {
    VZ_TYPE(BallTrapProjectile, Projectile)
public:
    static constexpr float kLifetime = 3.f;
    void Attack() override { FlyStraight(kLifetime); }
};

class HunterTrapProjectile final : public Projectile {
    VZ_TYPE(HunterTrapProjectile, Projectile)
public:
    static constexpr float kLifetime = 3.f;
    void Attack() override { FlyStraight(kLifetime); }
};
