/*
 * Scales the field of view once by the screen's ratio to 16:9: 1080 by 2400 gives 2.222 / 1.778 =
 * 1.25, so 60 degrees become 75.
 */
#include "game/player/camera/SetCameraSize.h"

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"

void SetCameraSize::Describe(vz::Schema<SetCameraSize>& s) {
    s.Field("_camera", &SetCameraSize::_camera);
}

void SetCameraSize::OnBeforeFirstFrame() {
    if (!_camera) _camera = GetComponent<vz::Camera>();
    vz::Camera* camera = _camera.Get();
    const vz::Vec2 screen = vz::Input::ScreenSize();
    if (!camera || !(screen.x > 0.f)) return;
    // Multiplies the current value, so a second run would widen the view again.
    camera->SetFieldOfView(camera->FieldOfView() * (screen.y / screen.x) / 1.7777778f);
}
