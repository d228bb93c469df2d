/*
 * Exposes an overlay camera and its sort order to the scene data.
 */
#include "game/player/camera/CameraOverlayOrder.h"

#include "engine/camera/Camera.h"

void CameraOverlayOrder::Describe(vz::Schema<CameraOverlayOrder>& s) {
    s.Field("order", &CameraOverlayOrder::order).Field("_camera", &CameraOverlayOrder::_camera);
}
