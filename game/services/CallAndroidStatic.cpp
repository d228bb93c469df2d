/*
 * Joins the configured package and the class name, passes the call to the native plug-in, and logs
 * the error text when the plug-in refuses it.
 */
#include "game/services/CallAndroidStatic.h"

#include "game/services/ISettingsService.h"
#include "game/services/ServiceLocator.h"
#include "platform/Log.h"
#include "platform/sdk/NativePlugin.h"

void CallAndroidStatic::CallStatic(const std::string& className, const std::string& methodName, const std::vector<std::string>& args) {
    auto settings = ServiceLocator::Lookup<ISettingsService>();
    // Without a settings service the package is empty and the bare class name is used.
    const std::string package = settings ? settings->GetBrimloSettings().nativePluginPackage : std::string();
    std::string error;
    if (!vz::sdk::NativePlugin::Instance().CallStatic(package + className, methodName, args, error))
        vz::Log::Warning("{}", error);
}
