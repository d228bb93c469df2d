#pragma once
// Two sets of spears that thrust out of their mount and pull back, one after the other,
// each after a shake warning. The one trap collider goes on when the "down" set starts to
// thrust and off when the "up" set starts to pull back. Each set moves its spearheads; the
// renderers of its shafts' object stretch from the mount's face (local z `_mountFace`) to
// them, so the spears grow out of the mount instead of sliding over the path.
#include "engine/animation/Animator.h"
#include "engine/time/Sequence.h"
#include "game/traps/TrapNonShooting.h"


class TrapSpear final : public TrapNonShooting {
    VZ_TYPE(TrapSpear, TrapNonShooting)
public:
    static void Describe(vz::Schema<TrapSpear>& s) {
        s.Field("_spearUp", &TrapSpear::_spearUp)
            .Field("_spearDown", &TrapSpear::_spearDown)
            .Field("_spearEndPos", &TrapSpear::_spearEndPos)
            .Field("_moveSpeed", &TrapSpear::_moveSpeed)
            .Field("_stayDuration", &TrapSpear::_stayDuration)
            .Field("_delayForUpSpear", &TrapSpear::_delayForUpSpear)
            .Field("_prepareTime", &TrapSpear::_prepareTime)
            .Field("_spearDownAnimator", &TrapSpear::_spearDownAnimator)
            .Field("_spearUpAnimator", &TrapSpear::_spearUpAnimator)
            .Field("_mountFace", &TrapSpear::_mountFace)
            .Field("_spearDownShafts", &TrapSpear::_spearDownShafts)
            .Field("_spearUpShafts", &TrapSpear::_spearUpShafts);
    }

    vz::Vec3 SpearDownStartPos() const { return _spearDownStartPos; }
    vz::Vec3 SpearUpStartPos() const { return _spearUpStartPos; }

protected:
    void OnCreated() override;
    void OnBeforeFirstFrame() override;

private:
    vz::Sequence StartSequence();
    vz::Sequence DownThrust();
    vz::Sequence DownRetract();
    vz::Sequence UpDelay();
    vz::Sequence UpThrust();
    vz::Sequence UpRetract();
    void SetShake(const vz::Ref<vz::Animator>& animator, const char* parameter, bool on);
    vz::Sequence MoveSet(vz::ObjectRef set, vz::Vec3 target, bool down);
    // Stretches a set's shafts from the mount's face to the set.
    void StretchShafts(const vz::ObjectRef& set, const vz::ObjectRef& shafts) const;
    // A set's current local x and y with the thrust's local z.
    vz::Vec3 ThrustTarget(const vz::ObjectRef& set) const;

    vz::ObjectRef _spearUp;
    vz::ObjectRef _spearDown;
    vz::Vec3 _spearEndPos{0.f};
    float _moveSpeed = 1.f;
    float _stayDuration = 1.f;
    float _delayForUpSpear = 0.f;
    float _prepareTime = 0.5f;
    vz::Ref<vz::Animator> _spearDownAnimator;
    vz::Ref<vz::Animator> _spearUpAnimator;
    float _mountFace = 0.f;
    vz::ObjectRef _spearDownShafts;
    vz::ObjectRef _spearUpShafts;
    vz::Vec3 _spearDownStartPos{0.f};
    vz::Vec3 _spearUpStartPos{0.f};
};
