#include "game/player/camera/SetCameraSize.h"

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"

namespace {
// The screen shape the views are made for: 16:9 portrait.
constexpr float kDesignedAspect = 1.7777778f;
} // namespace

void SetCameraSize::Describe(vz::Schema<SetCameraSize>& s) {
    s.Field("_camera", &SetCameraSize::_camera);
}

void SetCameraSize::OnBeforeFirstFrame() {
    if (!_camera) _camera = GetComponent<vz::Camera>();
    if (const vz::Camera* camera = _camera.Get()) _designedFieldOfView = camera->FieldOfView();
    Fit();
}

void SetCameraSize::OnFrame() {
    if (vz::Input::ScreenSize() != _fittedScreen) Fit();
}

void SetCameraSize::Fit() {
    vz::Camera* camera = _camera.Get();
    const vz::Vec2 screen = vz::Input::ScreenSize();
    if (!camera || !(screen.x > 0.f) || !(screen.y > 0.f)) return;
    _fittedScreen = screen;
    // Always from the designed view: fitting twice never compounds.
    camera->SetFieldOfView(_designedFieldOfView * (screen.y / screen.x) / kDesignedAspect);
}
