/*
 * Runs a cycle of hiding, peeking and showing on three countdowns, with _attack and _prepare
 * telling which one is running. Collider switches and the start of the sinking are delayed
 * sequences, so they can reach into the next stage of the cycle. ShowState therefore reads the
 * collider and the flags afresh at the end of each frame once the start delay is over.
 */
#include "game/traps/TrapPoskokNew.h"

#include "engine/audio/Audio.h"
#include "engine/physics/Collider.h"
#include "engine/time/Time.h"

#include <algorithm>

void TrapPoskokNew::OnCreated() {
    // Contacts are found before the first frame's hooks: it starts hidden and harmless.
    TurnColliderOff();
}

void TrapPoskokNew::OnBeforeFirstFrame() {
    // Taken before any MoveBody call, as this is the place the body sinks back to.
    if (vz::SceneObject* body = _bodyPosition.Get()) _startPos = body->LocalPosition();
    _timeToShow = _showTime;
    _timeToHide = _hideTime;
    _timeToPrepare = _prepareTime;
    TurnColliderOff();
}

void TrapPoskokNew::TurnColliderOn() {
    if (vz::Collider* c = GetCollider()) c->SetEnabled(true);
    ShowState();
}

void TrapPoskokNew::TurnColliderOff() {
    if (vz::Collider* c = GetCollider()) c->SetEnabled(false);
    // Not simply SAFE as in the base: the collider can be off while a bite is still being
    // prepared.
    ShowState();
}

void TrapPoskokNew::ShowState() {
    const vz::Collider* c = GetCollider();
    if (c && c->Enabled()) SetPhase(TrapPhase::DANGEROUS);
    // It warns while it peeks and rises, and while a bite is still to come as it sinks.
    else SetPhase(_attack || _biteComing ? TrapPhase::WARNING : TrapPhase::SAFE);
}

void TrapPoskokNew::MoveBody(vz::Vec3 target, float speed) const {
    vz::SceneObject* body = _bodyPosition.Get();
    if (!body) return;
    // A body already there is left as it is (a move, even to where it is, moves its parts).
    const vz::Vec3 at = body->LocalPosition();
    const vz::Vec3 next = vz::MoveTowards(at, target, std::max(speed * vz::Time::DeltaTime(), 0.f));
    if (next != at) body->SetLocalPosition(next);
}

void TrapPoskokNew::SetShow(bool on) {
    if (vz::Animator* a = _animator.Get()) a->SetBool("Show", on);
}

void TrapPoskokNew::OnFrame() {
    const float dt = vz::Time::DeltaTime();
    DelayInStart -= dt;
    // DelayInStart is itself the counter and keeps falling, so it holds back only the first cycle.
    if (DelayInStart > 0.f) return;
    if (!_attack) {
        // The hide countdown already runs while GoDownLater waits, so the sinking gets only what
        // is left: a hide time of 2 and a wait of 0.5 leave 1.5 seconds.
        if (_goDown) MoveBody(_startPos, _backSpeed);
        _timeToHide -= dt;
        if (_timeToHide <= 0.f) {
            _prepare = _attack = true;
            _goDown = false;
        }
    } else if (_prepare) {
        MoveBody(_showPos, _moveSpeed);
        _timeToPrepare -= dt;
        if (_timeToPrepare <= 0.f) {
            vz::Audio::Play("PoskokUp");
            _prepare = false;
            SetShow(true);
            // Keeps the warning on if the show time ends before the collider comes on: with a show
            // time of 0.3 and a delay of 0.5, _attack is off at 0.3 but the bite comes at 0.5.
            _biteComing = true;
            Start(ColliderOnLater());
        }
    } else {
        MoveBody(_upPosition, _moveSpeed);
        _timeToShow -= dt;
        if (_timeToShow <= 0.f) {
            Start(GoDownLater());
            SetShow(false);
            _attack = false;
            // All three countdowns are refilled here for the next cycle; what the last frame
            // overshot is dropped.
            _timeToPrepare = _prepareTime;
            _timeToShow = _showTime;
            _timeToHide = _hideTime;
            // Until this wait is over the collider can still be on, and ShowState keeps showing
            // DANGEROUS although _attack is already false.
            Start(ColliderOffLater());
        }
    }
    ShowState();
}

vz::Sequence TrapPoskokNew::ColliderOnLater() {
    co_await vz::Seconds(_delayForColliderOn);
    // Cleared before the switch, because TurnColliderOn calls ShowState, which reads this flag
    // when no collider is on.
    _biteComing = false;
    TurnColliderOn();
}

vz::Sequence TrapPoskokNew::GoDownLater() {
    co_await vz::Seconds(_delayForGoDown);
    // Stays set until the next peek begins, so the body keeps sinking for the rest of the hiding
    // time.
    _goDown = true;
}

vz::Sequence TrapPoskokNew::ColliderOffLater() {
    co_await vz::Seconds(_delayForColliderOff);
    vz::Audio::Play("PoskokDown");
    TurnColliderOff();
}
