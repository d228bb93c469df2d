#pragma once
// The lock's paddle: it sweeps around the lock's centre once the first press has started
// it. Every later press — anywhere on the screen, the skip button included, since the UI
// takes no touch away — reverses it and either clears the target it overlaps or shakes the
// lock. The overlap comes from the paddle's own 2D trigger meeting a "TapArea" target.
#include "engine/scene/Behaviour.h"

class PaddleMove final : public vz::Behaviour {
    VZ_TYPE(PaddleMove, vz::Behaviour)
public:
    static inline vz::Ref<PaddleMove> Instance;
    static void Describe(vz::Schema<PaddleMove>& s) { s.Field("RotateSpeed", &PaddleMove::_rotateSpeed); }

    float RotateSpeed() const { return _rotateSpeed; }
    // True turns counter-clockwise (a positive angle about the screen normal).
    bool RotateLeft() const { return _rotateLeft; }
    void SetRotateLeft(bool left) { _rotateLeft = left; }
    bool StopRotate() const { return _stopRotate; }
    void SetStopRotate(bool stop) { _stopRotate = stop; }
    bool Started() const { return _startRotate; }
    bool CanTap() const { return _canTap; }

    // One press of the primary pointer.
    void Press();

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnTriggerEnter2D(vz::Collider2D& other) override;
    void OnTriggerExit2D(vz::Collider2D& other) override;

private:
    float _rotateSpeed = 120.f;
    bool _startRotate = false;
    bool _rotateLeft = false;
    bool _canTap = false;
    bool _stopRotate = false;
};
