#pragma once
// Calls a static method of a class of the native plug-in, on the device's interface
// thread. The class name gets the plug-in's package (the setting "nativePluginPackage" of
// brimlo_settings) in front. The call returns before the method has run; a class or
// method the plug-in lacks is logged as a warning and nothing happens.
#include <string>
#include <vector>

class CallAndroidStatic {
public:
    static void CallStatic(const std::string& className, const std::string& methodName, const std::vector<std::string>& args = {});
};
