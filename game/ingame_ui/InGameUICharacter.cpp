/*
 * Slides a model in a straight line from a stored start point to a target, one step per frame. The
 * start point has to be set before a move is requested, since the slide measures its whole path
 * from it and not from where the model stands.
 */
#include "game/ingame_ui/InGameUICharacter.h"

#include "engine/animation/Animator.h"
#include "engine/scene/WarnOnce.h"
#include "engine/time/Time.h"
#include "game/ingame_ui/UI_SkinAndPetCanvas.h"
#include "platform/Log.h"

vz::Animator* InGameUICharacter::GetAnimator() {
    if (!_animator) _animator = GetComponent<vz::Animator>();
    return _animator.Get();
}

void InGameUICharacter::SetCharacterOriginalPosition() {
    if (_hasSetOriginalPosition) return;
    _originalPosition = Object().Position();
    _hasSetOriginalPosition = true;
}

void InGameUICharacter::FitToInterface(float factor) {
    if (!_hasDesignedScale) {
        _designedScale = Object().LocalScale();
        _hasDesignedScale = true;
    }
    // Scaling the stored size keeps repeated calls from adding up: 0.5 twice still gives half
    // size. A factor of zero or less leaves the scale alone.
    if (factor > 0.f) Object().SetLocalScale(_designedScale * factor);
}

void InGameUICharacter::SetPetOriginalPosition() { _originalPosition = Object().Position(); }
void InGameUICharacter::SetGoldOriginalPosition() { _originalPosition = Object().Position(); }

void InGameUICharacter::MoveCharacterToPosition(vz::Vec3 targetPosition) { StartSlide(targetPosition, false); }
void InGameUICharacter::MovePetToPosition(vz::Vec3 targetPosition) { StartSlide(targetPosition, true); }
void InGameUICharacter::MoveGoldToPosition(vz::Vec3 targetPosition) { StartSlide(targetPosition, true); }

void InGameUICharacter::StartSlide(vz::Vec3 target, bool petStartsAfter) {
    if (!(_moveSpeed > 0.f))
        vz::WarnOncePerScene(*this, "slide speed", "InGameUICharacter {}: slide speed {} is not positive; the model is put at its target at once",
                             Name(), _moveSpeed);
    Start(Slide(target, petStartsAfter));
}

// Speed is a share of the path per second, so a slide lasts 1 / _moveSpeed seconds whatever the
// distance. At speed 2 and frames of 0.25 s, progress goes 0.5, then 1. Without a positive speed
// the step is 1, which ends the loop after one pass.
vz::Sequence InGameUICharacter::Slide(vz::Vec3 target, bool petStartsAfter) {
    float progress = 0.f;
    while (vz::Clamp01(progress) < 1.f) {
        progress += _moveSpeed > 0.f ? _moveSpeed * vz::Time::DeltaTime() : 1.f;
        Object().SetPosition(_originalPosition + (target - _originalPosition) * vz::Clamp01(progress));
        co_await vz::NextFrame();
    }
    if (petStartsAfter)
        if (UI_SkinAndPetCanvas* display = UI_SkinAndPetCanvas::Instance.Get()) display->SetPetStartMove(true);
}
