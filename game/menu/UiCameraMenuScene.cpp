#include "game/menu/UiCameraMenuScene.h"

#include "engine/scene/Objects.h"
#include "engine/scene/WarnOnce.h"
#include "game/player/camera/CameraOverlayOrder.h"
#include "game/player/camera/CameraStackControl.h"

void UiCameraMenuScene::OnEnabled() { _onSceneLoaded = vz::Scenes::Loaded().Connect<&UiCameraMenuScene::OnSceneLoaded>(this); }

void UiCameraMenuScene::OnSceneLoaded(const vz::SceneInfo&, vz::SceneLoadMode) {
    CameraStackControl* stack = CameraStackControl::Instance.Get();
    if (!stack) return;   // a scene without a camera stack: the interface camera draws on its own
    if (CameraOverlayOrder* order = GetComponent<CameraOverlayOrder>()) stack->AddCameraToStack(*order);
    else vz::WarnOncePerScene(*this, "overlay order", "UiCameraMenuScene {}: no CameraOverlayOrder beside it; its camera is not stacked", Name());
}
