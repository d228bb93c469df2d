#pragma once
// A camera dragged by one finger over the ground, kept inside a square box around it: the
// ground point under the finger stays under the finger, the camera glides on and slows
// after the finger lifts, and a camera pushed outside the box comes back to the last place
// inside it.
#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace vz {
class BoxVolume;
class Camera;
class MeshRenderer;
}

class CameraMoveInBox final : public vz::Behaviour {
    VZ_TYPE(CameraMoveInBox, vz::Behaviour)
public:
    static void Describe(vz::Schema<CameraMoveInBox>& s);

    float BoxSize() const { return _boxSize; }
    vz::BoxVolume* CameraBoundBox() const;

protected:
    void OnBeforeFirstFrame() override;
    void OnFrame() override;

private:
    // The ground point under the finger (kept when the ray finds nothing).
    vz::Vec3 WorldPoint();
    bool Inside(vz::Vec3 p) const;
    void MoveTowards(vz::Vec3 target);

    vz::Ref<vz::MeshRenderer> _ground;
    float a = 0.f;
    float c = 0.f;
    float _boxSize = 0.f;
    vz::Ref<vz::BoxVolume> _cameraBoundBox;
    vz::Vec3 _lastPositionInsideTheBox{0.f};
    vz::Vec3 _curentDifference{0.f};
    vz::Vec3 _worldPos{0.f};
    vz::Vec3 _dragOrig{0.f};
    vz::Ref<vz::Camera> _camera;
    float _cameraMoveSpeed = 5.f;
    float _slowDownFactor = 3.f;
};
