/*
 * Turns the paddle and judges presses by a flag that the physics callbacks keep: entering a
 * target's trigger sets it, leaving clears it. While the stop flag is set, presses are ignored
 * too.
 */
#include "game/puzzles/lock/PaddleMove.h"

#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/time/Time.h"
#include "game/core/NeededInstance.h"
#include "game/puzzles/PuzzleFlow.h"
#include "game/puzzles/lock/LockManager.h"

void PaddleMove::OnCreated() {
    if (!Instance) Instance = this;
}

void PaddleMove::OnFrame() {
    if (_stopRotate) return;
    if (vz::Input::PointerPressedThisFrame()) Press();
    // A press in this frame has already been handled, so this step turns the new way.
    if (_startRotate) Object().Rotate(vz::Vec3(0.f, 0.f, 1.f), (_rotateLeft ? 1.f : -1.f) * _rotateSpeed * vz::Time::DeltaTime());
}

void PaddleMove::Press() {
    vz::Audio::Play("MinigameTap");
    // The first press only sets the paddle going: it is neither a hit nor a miss.
    if (!_startRotate) {
        _startRotate = true;
        PuzzleFlow::Record({{"lock", "start"}, {"left", _rotateLeft}});
        return;
    }
    // Reverse before telling the lock, which places the next target ahead of the new direction.
    _rotateLeft = !_rotateLeft;
    LockManager* lock = NeededInstance<LockManager>(*this);
    if (_canTap) {
        // The overlap is spent: another press without a new trigger entry counts as a miss.
        _canTap = false;
        if (lock) lock->DestroyCurrentTapArea();
    } else if (lock) {
        lock->Shake();
    }
}

void PaddleMove::OnTriggerEnter2D(vz::Collider2D& other) {
    if (other.Object().CompareTag("TapArea")) _canTap = true;
}

void PaddleMove::OnTriggerExit2D(vz::Collider2D& other) {
    if (other.Object().CompareTag("TapArea")) _canTap = false;
}
