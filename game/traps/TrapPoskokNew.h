#pragma once
// The pop-up burrower: lives in one hole and, over and over, stays hidden `_hideTime`,
// peeks out `_prepareTime` (its eyes over the rim: the warning), then rises and bites for
// `_showTime` ("Show", "PoskokUp") and sinks again ("PoskokDown"). The collider goes on
// `_delayForColliderOn` after it starts to rise and off `_delayForColliderOff` after it
// starts to sink, each a timed step of its own (so with an on-delay longer than the raised
// time it bites while already sinking); it sinks `_delayForGoDown` after its raised time
// ends. Nothing happens before `DelayInStart` has run down. Its marking warns while it
// peeks and rises and glows red while its collider is on.
#include "engine/animation/Animator.h"
#include "engine/time/Sequence.h"
#include "game/traps/TrapNonShooting.h"

class TrapPoskokNew final : public TrapNonShooting {
    VZ_TYPE(TrapPoskokNew, TrapNonShooting)
public:
    static void Describe(vz::Schema<TrapPoskokNew>& s) {
        s.Field("_showTime", &TrapPoskokNew::_showTime)
            .Field("_hideTime", &TrapPoskokNew::_hideTime)
            .Field("_prepareTime", &TrapPoskokNew::_prepareTime)
            .Field("_moveSpeed", &TrapPoskokNew::_moveSpeed)
            .Field("_backSpeed", &TrapPoskokNew::_backSpeed)
            .Field("_delayForGoDown", &TrapPoskokNew::_delayForGoDown)
            .Field("_delayForColliderOn", &TrapPoskokNew::_delayForColliderOn)
            .Field("_delayForColliderOff", &TrapPoskokNew::_delayForColliderOff)
            .Field("_animator", &TrapPoskokNew::_animator)
            .Field("_bodyPosition", &TrapPoskokNew::_bodyPosition)
            .Field("_upPosition", &TrapPoskokNew::_upPosition)
            .Field("_showPos", &TrapPoskokNew::_showPos);
    }

    void TurnColliderOn() override;
    void TurnColliderOff() override;

    bool Attacking() const { return _attack; }
    bool Preparing() const { return _prepare; }
    bool GoingDown() const { return _goDown; }

protected:
    void OnCreated() override;
    void OnBeforeFirstFrame() override;
    void OnFrame() override;

private:
    void MoveBody(vz::Vec3 target, float speed) const;
    void SetShow(bool on);
    void ShowState();
    vz::Sequence ColliderOnLater();
    vz::Sequence GoDownLater();
    vz::Sequence ColliderOffLater();

    float _showTime = 1.f;
    float _hideTime = 2.f;
    float _prepareTime = 1.f;
    float _moveSpeed = 4.f;
    float _backSpeed = 3.f;
    float _delayForGoDown = 0.f;
    float _delayForColliderOn = 0.1f;
    float _delayForColliderOff = 0.1f;
    vz::Ref<vz::Animator> _animator;
    vz::ObjectRef _bodyPosition;
    vz::Vec3 _upPosition{0.f};
    vz::Vec3 _showPos{0.f, -0.5f, 0.f};
    vz::Vec3 _startPos{0.f};
    float _timeToShow = 0.f;
    float _timeToHide = 0.f;
    float _timeToPrepare = 0.f;
    bool _attack = false;
    bool _goDown = false;
    bool _prepare = false;
    bool _biteComing = false;   // the collider is to go on
};
