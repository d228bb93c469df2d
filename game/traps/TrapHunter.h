#pragma once
// The hunter: a turret that turns from target to target (the targets of its
// `_positionsForRotate` in the order of `_directionForShoot`), then grows its laser from the
// muzzle at `_speedUpFactorForLaser` units a second, drawn as a line, until the laser meets
// something on the laser-stop layer (8) — then it shoots along the laser, flashes
// ("TrapShoot") and rests. A laser that meets nothing grows for ever and the hunter never
// turns again: every way it aims must end on that layer.
//
// Its marking warns while the laser grows (the line shows where the shot will go) and is
// dangerous while its shot can still reach the marked ground.
//
// The laser's ray is asked once for each target, for the nearest thing on that layer at any
// distance along it; each step then compares the laser's length with that distance, and the
// ray is asked again only when what it met is gone, switched off or moved, or the ray
// itself moved (what stops lasers is walls and posts, which stand still).
//
// A hunter none of whose targets lies in the directions it shoots is told and switched off.
#include "engine/effects/LineRenderer.h"
#include "engine/physics/RaycastHit.h"
#include "engine/core/Geometry.h"
#include "game/core/Enumerations.h"
#include "game/traps/TrapShootingWithRotate.h"

#include <optional>
#include <vector>

struct PositionsToShoot {
    static constexpr std::string_view TypeName = "PositionsToShoot";
    Enumerations::TrapFiringAllDirections DirectionToRotate = Enumerations::TrapFiringAllDirections::UP;
    vz::ObjectRef PositionToRotate;

    static void Describe(vz::Schema<PositionsToShoot>& s) {
        s.Field("DirectionToRotate", &PositionsToShoot::DirectionToRotate).Field("PositionToRotate", &PositionsToShoot::PositionToRotate);
    }
};

class TrapHunter final : public TrapShootingWithRotate {
    VZ_TYPE(TrapHunter, TrapShootingWithRotate)
public:
    static void Describe(vz::Schema<TrapHunter>& s) {
        s.Field("_lineRend", &TrapHunter::_lineRend)
            .Field("_speedUpFactorForLaser", &TrapHunter::_speedUpFactorForLaser)
            .Field("_spawnPos", &TrapHunter::_spawnPos)
            .Field("_positionsForRotate", &TrapHunter::_positionsForRotate)
            .Field("_directionForShoot", &TrapHunter::_directionForShoot);
    }
    // What the laser stops at: the laser-stop layer alone.
    static constexpr int kLaserStopLayer = 8;
    static constexpr std::uint32_t kLaserStopMask = 1u << kLaserStopLayer;

    void Shoot() override;
    void Rotate() override;
    float LaserLength() const { return _posForChargingLaser; }
    bool Aiming() const { return _attack; }
    const std::vector<vz::ObjectRef>& Targets() const { return _positionsForShooting; }
    // Where the laser and the bolt start (its forward is the way they go).
    vz::SceneObject* Muzzle() const { return _spawnPos.Get(); }

protected:
    void OnBeforeFirstFrame() override;
    void OnFrame() override;

private:
    void LaserStep();
    // What the laser's ray meets, asked afresh when the last answer for this target may no
    // longer hold.
    const std::optional<vz::RaycastHit>& LookAlongTheRay();
    void ShowPhase();

    vz::Ref<vz::LineRenderer> _lineRend;
    float _speedUpFactorForLaser = 4.f;
    vz::ObjectRef _spawnPos;
    std::vector<PositionsToShoot> _positionsForRotate;
    std::vector<Enumerations::TrapFiringAllDirections> _directionForShoot;
    std::vector<vz::ObjectRef> _positionsForShooting;
    float _posForChargingLaser = 0.f;
    vz::Ray _ray;
    std::optional<vz::RaycastHit> _hit;
    // What the ray met when aimed at each target.
    struct LaserStop {
        bool known = false;
        vz::Ray ray;
        std::optional<vz::RaycastHit> hit;
        std::uint64_t pose = 0;   // the pose serial of what it met, when it was asked
    };
    std::vector<LaserStop> _stops;
    int _aimedAt = 0;             // the target of the laser growing now
};
