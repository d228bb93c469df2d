/*
 * Holds the registered overlay cameras and rewrites the main camera's overlay list at each
 * registration. The main camera is looked up again each time, since a new scene may bring another
 * one.
 */
#include "game/player/camera/CameraStackControl.h"

#include "engine/camera/Camera.h"
#include "game/player/camera/CameraOverlayOrder.h"

#include <algorithm>

void CameraStackControl::OnCreated() {
    if (!Instance) Instance = this;
}

void CameraStackControl::AddCameraToStack(CameraOverlayOrder& order) {
    _mainCamera = vz::Camera::Main();
    _camerasinOrder.emplace_back(&order);
    // Empty references must go before the sort, whose comparison dereferences both sides.
    std::erase_if(_camerasinOrder, [](const vz::Ref<CameraOverlayOrder>& o) { return !o; });
    std::stable_sort(_camerasinOrder.begin(), _camerasinOrder.end(),
                     [](const vz::Ref<CameraOverlayOrder>& x, const vz::Ref<CameraOverlayOrder>& y) { return x->Order() < y->Order(); });
    vz::Camera* main = _mainCamera.Get();
    if (!main) return;
    main->ClearOverlays();
    for (const auto& o : _camerasinOrder)
        if (vz::Camera* overlay = o->Camera(); overlay && overlay != main) main->AddOverlay(*overlay, o->Order());
}
