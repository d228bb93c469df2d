#pragma once
// What the SDK stand-ins write to the transcript: every event that reaches an SDK (kind
// "analytics": the SDK's name, the event and its parameters in order) and the SDK calls
// that change what it does (kind "sdk"). Keys and ids are never written.
#include "platform/sdk/SdkParameters.h"

#include <string_view>

namespace vz::sdk {

class SdkRecord {
public:
    static void Event(std::string_view sdk, std::string_view event, const TextParameters& parameters);
    static void Event(std::string_view sdk, std::string_view event, const CloudParameters& parameters);
    static void Call(std::string_view sdk, std::string_view call);
    static void Call(std::string_view sdk, std::string_view call, std::string_view key, std::string_view value);
};

} // namespace vz::sdk
