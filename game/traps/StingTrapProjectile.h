#pragma once
// The sting trap's sting: lobbed on a ballistic arc to the mark it was aimed at. Its launch
// speed comes from the distance d to the mark, the launch angle θ (`_height`, degrees above
// the line to the mark) and `_gravity`: v = √(d·g ÷ sin 2θ); it flies for d ÷ (v cos θ)
// seconds in the upright plane through the mark, its body given the velocity of the arc each
// frame. It can hit only a heroine standing on its mark: its collider is on only while she
// is within half a unit of it. Landing: an impact ("EnvironmentEffect"), a poison puddle
// where it came down, the sound "StingHit", and it is gone.
//
// A launch the arc cannot make (θ of 0° or 90° and more, no gravity, the mark where it
// starts, or any number of the arc that is not finite) is told once and lands at once: the
// puddle lies on the mark.
#include "engine/core/DataRefs.h"
#include "engine/time/Sequence.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/traps/Projectile.h"


class StingTrapProjectile final : public Projectile {
    VZ_TYPE(StingTrapProjectile, Projectile)
public:
    static void Describe(vz::Schema<StingTrapProjectile>& s) {
        s.Field("_gravity", &StingTrapProjectile::_gravity)
            .Field("_height", &StingTrapProjectile::_height)
            .Field("_groundProjectile", &StingTrapProjectile::_groundProjectile)
            .Field("_collider", &StingTrapProjectile::_collider);
    }
    // The heroine counts as on the mark this near it.
    static constexpr float kOnMark = 0.5f;
    // This near its mark (seen from above) and this low above it, it may touch a heroine
    // standing there.
    static constexpr float kStrikeReach = 1.f;
    static constexpr float kStrikeHeight = 1.8f;

    void SetDestination(vz::Vec3 dest);
    vz::Vec3 Destination() const { return _dest; }
    void Attack() override {}
    // Striking once it is within reach of a heroine on its mark, coming before.
    TrapPhase Threat() const override;
    // Seconds the whole flight takes (0 when it lands at once, before it is worked out).
    float FlightTime() const { return _flightTime; }

protected:
    void OnCreated() override;
    void OnBeforeFirstFrame() override;
    void OnFrame() override;

private:
    vz::Sequence Flight();
    // The collider on only while the heroine stands on the mark.
    void FollowHeroine();
    // The impact effect at `impactAt`, the puddle at `puddleAt`, the sound; gone.
    void Land(vz::Vec3 impactAt, vz::Vec3 puddleAt);

    float _gravity = 9.81f;
    float _height = 45.f;
    vz::TemplateRef _groundProjectile;
    vz::Ref<vz::Collider> _collider;
    vz::Vec3 _dest{0.f};
    vz::Ref<vz::Rigidbody> _rb;
    float _flightTime = 0.f;
};
