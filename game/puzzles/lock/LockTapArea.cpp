/*
 * Retires a target that was hit, through PlayAnimation and then DestroyObject at the end of the
 * fade.
 */
#include "game/puzzles/lock/LockTapArea.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Objects.h"
#include "game/puzzles/PuzzleFlow.h"

void LockTapArea::OnCreated() {
    // Parts assigned through the schema are kept; the object's own fill the empty fields.
    if (!_collider) _collider = GetComponent<vz::Collider2D>();
    if (!_animator) _animator = GetComponent<vz::Animator>();
}

void LockTapArea::PlayAnimation() {
    if (vz::Collider2D* c = _collider.Get()) c->SetEnabled(false);
    // Without a fade to end it, the target goes at once.
    PuzzleFlow::HideThen(_animator.Get(), "Fade", [this] { DestroyObject(); });
}

void LockTapArea::DestroyObject() { vz::Objects::Destroy(&Object()); }
