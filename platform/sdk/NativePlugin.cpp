/*
 * Checks a by-name static call against a small table of methods, keeps it in the history and the
 * transcript, and posts its effect to the dispatcher, so nothing runs inside the call itself.
 * Answers travel the other way by the same dispatcher and reach the installed receiver. A call
 * returns true once it is accepted and recorded, whether or not the dispatcher takes the posted
 * work.
 */
#include "platform/sdk/NativePlugin.h"

#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Transcript.h"
#include "platform/sdk/SdkDispatcher.h"

#include <array>

namespace vz::sdk {
namespace {

struct MethodInfo {
    std::string_view name;
    std::size_t argCount;
};
constexpr std::array<MethodInfo, 3> kPopUpMethods{{{"DismissNotice", 0}, {"OpenWebPage", 1}, {"OpenAppRatingPage", 0}}};

// "a.b.NativePopUps" gives "NativePopUps"; a name without a dot comes back whole, and CallStatic
// uses that equal length to tell that the package is absent.
std::string_view SimpleName(std::string_view className) {
    const std::size_t dot = className.rfind('.');
    return dot == std::string_view::npos ? className : className.substr(dot + 1);
}

// The argument list is already JSON when it is handed over, hence Raw: a plain text value would be
// quoted a second time.
void Record(const std::string& className, const std::string& method, const std::vector<std::string>& args) {
    if (!Transcript::Enabled()) return;
    std::string json = "[";
    for (std::size_t i = 0; i < args.size(); ++i) json += (i ? "," : "") + Transcript::Quote(args[i]);
    json += "]";
    Transcript::Record("native", {{"class", className}, {"method", method}, {"args", TranscriptValue::Raw{std::move(json)}}});
}

} // namespace

NativePlugin& NativePlugin::Instance() {
    static NativePlugin plugin;
    return plugin;
}

bool NativePlugin::CallStatic(const std::string& className, const std::string& method, const std::vector<std::string>& args,
                              std::string& error) {
    // The plug-in's classes live in a package: a bare class name is never found.
    if (SimpleName(className) != PopUpsClass || SimpleName(className).size() == className.size()) {
        error = "class not found: " + className;
        return false;
    }
    const MethodInfo* info = nullptr;
    for (const auto& m : kPopUpMethods)
        if (m.name == method) info = &m;
    if (!info) {
        error = "no static method " + method + " in " + className;
        return false;
    }
    // This check also guards the args[0] read below.
    if (args.size() != info->argCount) {
        error = method + " takes " + std::to_string(info->argCount) + " arguments, not " + std::to_string(args.size());
        return false;
    }
    // Refused calls have returned by now, so neither the history nor the transcript shows them.
    _calls.Add({className, method, args});
    Record(className, method, args);
    if (method == "OpenWebPage") {
        // The address is copied into the work, which may run after the caller's vector is gone.
        SdkDispatcher::Post([url = args[0]] { Device::OpenWebAddress(url); });
    } else if (method == "OpenAppRatingPage") {
        SdkDispatcher::Post([] { Log::Info("native: the store's rating page would open here"); });
    }
    return true;
}

void NativePlugin::SendMessage(std::string object, std::string method, std::string message) {
    // The receiver is read when the work runs, so one installed after this call but before
    // delivery still gets the message.
    SdkDispatcher::Post([this, object = std::move(object), method = std::move(method), message = std::move(message)] {
        if (_receiver) _receiver(object, method, message);
        else Log::Warning("native: no receiver for the message {} to {}", method, object);
    });
}

} // namespace vz::sdk
