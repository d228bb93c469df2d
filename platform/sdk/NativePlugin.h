#pragma once
// The native pop-up plug-in's stand-in. A static call is recorded at once (transcript kind
// "native": class, method, arguments) and runs later, as it would on the device's
// interface thread: "OpenWebPage" hands its address to the platform's web-address opener
// (http and https only), "OpenAppRatingPage" and "DismissNotice" have nothing to show
// here. The plug-in answers with by-name messages to a scene object (the pop-up's name),
// delivered on the main thread through the receiver the game installs.
#include "platform/sdk/SdkHistory.h"
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vz::sdk {

class NativePlugin {
public:
    static constexpr std::string_view PopUpsClass = "NativePopUps";

    struct Call {
        std::string className;
        std::string method;
        std::vector<std::string> args;
    };
    using MessageReceiver = std::function<void(const std::string& object, const std::string& method, const std::string& message)>;

    static NativePlugin& Instance();

    // False, with `error` set, when the class or the method is not part of the plug-in
    // (or the arguments do not fit it); nothing runs then.
    bool CallStatic(const std::string& className, const std::string& method, const std::vector<std::string>& args,
                    std::string& error);

    // An answer of the plug-in: `method(message)` on the scene object named `object`, at the next frame.
    void SendMessage(std::string object, std::string method, std::string message);
    void SetMessageReceiver(MessageReceiver receiver) { _receiver = std::move(receiver); }

    const std::vector<Call>& Calls() const { return _calls.Entries(); }
    // Forgets the calls made (tests); the receiver stays.
    void Reset() { _calls.Clear(); }

private:
    SdkHistory<Call> _calls;
    MessageReceiver _receiver;
};

} // namespace vz::sdk
