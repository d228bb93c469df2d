#pragma once
// The sting trap: a stinger that turns from mark to mark (the enabled ones of
// `_positionsToRotateTowards`, each shown on the ground by a copy of `Spot`), and at each
// plays its shoot animation (trigger "Shoot"), whose event `Shoot` lobs a sting ("StingFire",
// a flash "TrapShoot") at the mark it aimed at; then it rests. The sting hits only a heroine
// standing on that mark, and leaves a poison puddle where it lands.
//
// Its marking warns from the moment it has aimed (the mark it will hit lights up) until the
// sting comes down, and is dangerous while the sting is within reach of a heroine standing
// on its mark (a unit from it, below 1.8 up) and while a puddle it left can hurt.
//
// A sting trap with no enabled mark is told and switched off.
#include "engine/animation/Animator.h"
#include "engine/core/Color.h"
#include "engine/graphics/MeshRenderer.h"
#include "game/traps/TrapShootingWithRotate.h"

#include <vector>

struct PositionsToRotateTowards {
    static constexpr std::string_view TypeName = "PositionsToRotateTowards";
    vz::ObjectRef PositionToRotate;
    bool EnabledPosition = true;

    static void Describe(vz::Schema<PositionsToRotateTowards>& s) {
        s.Field("PositionToRotate", &PositionsToRotateTowards::PositionToRotate)
            .Field("EnabledPosition", &PositionsToRotateTowards::EnabledPosition);
    }
};

class TrapSting final : public TrapShootingWithRotate {
    VZ_TYPE(TrapSting, TrapShootingWithRotate)
public:
    static void Describe(vz::Schema<TrapSting>& s) {
        s.Field("_positionsToRotateTowards", &TrapSting::_positionsToRotateTowards)
            .Field("Spot", &TrapSting::Spot)
            .Field("_spawnPos", &TrapSting::_spawnPos)
            .Field("_aimedSpotColor", &TrapSting::_aimedSpotColor)
            .Method("Shoot", &TrapSting::Shoot);
    }
    vz::Ref<vz::Animator> GetAnimator() const { return _animator; }
    void Shoot() override;
    void Rotate() override;
    vz::Vec3 DestinationForProjectile() const { return _destinationForProjectile; }
    const std::vector<vz::ObjectRef>& Targets() const { return _positionsForShooting; }
    // The marks shown on the ground, one for each target.
    const std::vector<vz::ObjectRef>& Spots() const { return _spots; }
    // The mark lit as the next sting's (-1: none).
    int AimedSpot() const { return _aimedSpot; }

    vz::TemplateRef Spot;

protected:
    void OnBeforeFirstFrame() override;
    void OnFrame() override;
    void OnDisabled() override;

private:
    void ShowPhase();
    void LightSpot(int index);

    std::vector<PositionsToRotateTowards> _positionsToRotateTowards;
    vz::ObjectRef _spawnPos;
    vz::Color _aimedSpotColor{1.f, 0.25f, 0.85f, 1.f};
    std::vector<vz::ObjectRef> _positionsForShooting;
    vz::Ref<vz::Animator> _animator;
    vz::Vec3 _destinationForProjectile{0.f};
    std::vector<vz::ObjectRef> _spots;
    vz::Color _spotColor{1.f};
    int _aimedSpot = -1;
};
