/*
 * Puts the camera behaviours of this folder, and the boat's, into the engine's type registry.
 */
#include "game/player/camera/PlayerCameraTypes.h"

#include "engine/core/Register.h"
#include "game/player/camera/BoatBehavior.h"
#include "game/player/camera/CameraFollow.h"
#include "game/player/camera/CameraMoveInBox.h"
#include "game/player/camera/CameraOverlayOrder.h"
#include "game/player/camera/CameraStackControl.h"
#include "game/player/camera/CameraZoom.h"
#include "game/player/camera/Effect3D.h"
#include "game/player/camera/EffectCameraControl.h"
#include "game/player/camera/OverlayPixelCamera.h"
#include "game/player/camera/PanelMove.h"
#include "game/player/camera/SetCameraSize.h"

// Registration is explicit: a behaviour added to this folder needs its include above and its own
// Add line here to reach the registry through this function.
void RegisterPlayerCameraTypes() {
    auto& r = vz::TypeRegistry::Instance();
    r.Add<CameraFollow>();
    r.Add<CameraZoom>();
    r.Add<CameraMoveInBox>();
    r.Add<CameraOverlayOrder>();
    r.Add<CameraStackControl>();
    r.Add<EffectCameraControl>();
    r.Add<Effect3D>();
    r.Add<SetCameraSize>();
    r.Add<PanelMove>();
    r.Add<BoatBehavior>();
    r.Add<OverlayPixelCamera>();
}
