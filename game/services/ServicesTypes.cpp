/*
 * Makes the services known to the engine in one call: behaviours enter the type registry, the SDK
 * bridge is connected and a start hook is added.
 */
#include "game/services/ServicesTypes.h"

#include "engine/core/Register.h"
#include "engine/scene/AppStart.h"
#include "game/services/AndroidPopUp.h"
#include "game/services/AppVersionChecker.h"
#include "game/services/AppsFlyerService.h"
#include "game/services/Bootstrap.h"
#include "game/services/Bootstrapper.h"
#include "game/services/InternetCheckLoadNextScene.h"
#include "game/services/InternetChecker.h"
#include "game/services/SdkBridge.h"
#include "game/services/ServicesCanvas.h"

void RegisterServicesTypes() {
    auto& r = vz::TypeRegistry::Instance();
    r.Add<Bootstrap>();
    r.Add<InternetChecker>();
    r.Add<InternetCheckLoadNextScene>();
    r.Add<AppVersionChecker>();
    r.Add<ServicesCanvas>();
    r.Add<AndroidPopUp>();
    r.Add<AppsFlyerService::Callbacks>();
    SdkBridge::Connect();
    // Added after the bridge is connected, so the hook finds the SDK routes in place whenever it
    // runs.
    vz::AppStart::Add(&Bootstrapper::InitNecessary);
}
