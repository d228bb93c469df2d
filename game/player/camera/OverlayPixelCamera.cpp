/*
 * Keeps one world unit equal to one pixel, writing only values that have changed. On a 1080 by
 * 1920 screen the orthographic size, half the view's height, is 960 and the camera stands at (540,
 * 960, -100).
 */
#include "game/player/camera/OverlayPixelCamera.h"

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"

void OverlayPixelCamera::Fit() {
    vz::Camera* camera = GetComponent<vz::Camera>();
    const vz::Vec2 screen = GetRuntime().GetInput().ScreenSize();
    if (!camera || !(screen.x > 0.f) || !(screen.y > 0.f)) return;
    camera->SetOrthographic(true);
    if (camera->OrthographicSize() != screen.y * 0.5f) camera->SetOrthographicSize(screen.y * 0.5f);
    const vz::Vec3 at{screen.x * 0.5f, screen.y * 0.5f, -_distance};
    if (Object().Position() != at) Object().SetPosition(at);
    if (Object().Rotation() != vz::kIdentity) Object().SetRotation(vz::kIdentity);
}
