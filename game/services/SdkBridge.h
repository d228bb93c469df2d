#pragma once
// Connects the SDK stand-ins to the running game: their answers are posted to the main
// thread's queue, and the native plug-in's by-name messages reach the scene object named
// in them (the root object of that name, then the path below it).
#include <string>

class SdkBridge {
public:
    static void Connect();
    // The plug-in's message, delivered now: `method(message)` on the object `objectName`.
    static void DeliverMessage(const std::string& objectName, const std::string& method, const std::string& message);
};
