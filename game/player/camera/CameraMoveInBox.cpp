/*
 * Moves the camera by dragging the ground under it, inside a box volume that is built once before
 * the first frame. OnFrame works out a candidate position, either from the finger's ground point
 * or from the glide left over after release. If Inside accepts it, the candidate becomes both the
 * target and the last good position; otherwise the camera heads for the last good position.
 * MoveTowards does the easing in either case.
 */
#include "game/player/camera/CameraMoveInBox.h"

#include "engine/camera/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/BoxVolume.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Runtime.h"
#include "engine/time/Time.h"
#include "game/player/CustomInput.h"
#include "platform/Log.h"

#include <cmath>

void CameraMoveInBox::Describe(vz::Schema<CameraMoveInBox>& s) {
    s.Field("_ground", &CameraMoveInBox::_ground)
        .Field("_cameraMoveSpeed", &CameraMoveInBox::_cameraMoveSpeed)
        .Field("_slowDownFactor", &CameraMoveInBox::_slowDownFactor);
}

vz::BoxVolume* CameraMoveInBox::CameraBoundBox() const { return _cameraBoundBox.Get(); }

void CameraMoveInBox::OnBeforeFirstFrame() {
    _camera = vz::Camera::Main();
    _lastPositionInsideTheBox = Object().Position();
    const vz::MeshRenderer* ground = _ground.Get();
    if (!ground) vz::Log::Warning("CameraMoveInBox {}: no ground; the camera stays inside an empty box", Name());
    const float s = ground ? ground->WorldBounds().Size().z : 0.f;
    // The box side is the diagonal of a square ground, measured by its z size alone: a depth of 20
    // gives a = 14.14 and a side of 28.28.
    a = s * std::sqrt(2.f) * 0.5f;
    c = s;
    _boxSize = 2.f * a;
    const float height = Object().Position().y;
    vz::SceneObject* box = GetRuntime().CreateObject("CameraBoundBox");
    // Centred on the world origin at half the camera's height, the box reaches from y 0 up to that
    // height.
    box->SetPosition({0.f, height * 0.5f, 0.f});
    vz::BoxVolume* volume = box->AddComponent<vz::BoxVolume>();
    volume->SetSize({_boxSize, height, _boxSize});
    _cameraBoundBox = volume;
}

vz::Vec3 CameraMoveInBox::WorldPoint() {
    const vz::Camera* cam = _camera.Get();
    if (!cam) return _worldPos;
    vz::Ray ray = cam->ScreenPointToRay(CustomInput::MousePosition());
    // The view looks over the ground diagonally.
    ray.direction = vz::AngleAxis(-45.f, vz::kUp) * ray.direction;
    if (auto hit = vz::Physics::Raycast(ray)) _worldPos = hit->point;
    return _worldPos;
}

bool CameraMoveInBox::Inside(vz::Vec3 p) const {
    const vz::BoxVolume* box = _cameraBoundBox.Get();
    return box && box->Contains(p);
}

void CameraMoveInBox::MoveTowards(vz::Vec3 target) {
    vz::SceneObject& self = Object();
    const vz::Vec3 p = self.Position();
    target.y = p.y;
    // Clamping the factor keeps a long frame from overshooting: speed 5 over 0.02 s covers a tenth
    // of the way, and 0.2 s or more lands on the target.
    self.SetPosition(vz::Lerp(p, target, vz::Clamp01(_cameraMoveSpeed * vz::Time::DeltaTime())));
}

void CameraMoveInBox::OnFrame() {
    const vz::Vec3 position = Object().Position();
    if (CustomInput::MouseButtonDown()) {
        _dragOrig = WorldPoint();
        // A new press drops the glide left from the previous drag.
        _curentDifference = vz::Vec3(0.f);
    }
    if (CustomInput::MouseDown()) {
        const vz::Vec3 point = WorldPoint();
        // The camera moves opposite to the finger: pressed at x 3 and now over x 5, it shifts by
        // -2.
        vz::Vec3 candidate = position + (_dragOrig - point);
        candidate.y = position.y;
        if (Inside(candidate)) {
            _lastPositionInsideTheBox = candidate;
            MoveTowards(candidate);
            // Kept so that the glide after release starts from the last accepted drag offset.
            _curentDifference = _dragOrig - point;
            return;
        }
    } else {
        const vz::Vec3 candidate{position.x + _curentDifference.x, position.y, position.z + _curentDifference.z};
        if (Inside(candidate)) {
            _lastPositionInsideTheBox = candidate;
            MoveTowards(candidate);
            _curentDifference = vz::Lerp(_curentDifference, vz::Vec3(0.f), vz::Clamp01(_slowDownFactor * vz::Time::DeltaTime()));
            return;
        }
    }
    MoveTowards(_lastPositionInsideTheBox);
}
