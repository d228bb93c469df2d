#include "platform/sdk/StandIns.h"

#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/sdk/AttributionSdk.h"
#include "platform/sdk/CloudRemoteConfig.h"
#include "platform/sdk/CloudSdk.h"
#include "platform/sdk/HttpProbe.h"
#include "platform/sdk/NativePlugin.h"

#include <nlohmann/json.hpp>

namespace vz::sdk {
namespace {

// The member's text, or nothing (a member of another type is logged).
const std::string* TextMember(const nlohmann::json& doc, const char* name) {
    auto it = doc.find(name);
    if (it == doc.end()) return nullptr;
    if (!it->is_string()) {
        Log::Error("{}: \"{}\" must be text; ignored", StandIns::ResourcePath, name);
        return nullptr;
    }
    // The pointer leads into the document, so it is valid only while the document lives and is not
    // changed.
    return it->get_ptr<const std::string*>();
}

template <class Setter>
void ApplyAnswer(const nlohmann::json& doc, const char* name, Setter set) {
    const std::string* text = TextMember(doc, name);
    if (!text) return;
    StandInAnswer answer;
    if (ParseStandInAnswer(*text, answer)) set(answer);
    else Log::Error("{}: \"{}\" has no answer \"{}\"; ignored", StandIns::ResourcePath, name, *text);
}

} // namespace

void StandIns::Configure() {
    const auto text = Platform::Resources().ReadText(ResourcePath);
    if (!text) return;
    // With exceptions off, malformed text gives a discarded value, which is not an object; the
    // check below therefore covers both bad syntax and, say, a top-level array.
    const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (!doc.is_object()) {
        Log::Error("{} is not a JSON object; the stand-ins answer normally", ResourcePath);
        return;
    }
    if (const std::string* status = TextMember(doc, "cloudDependencyStatus")) {
        CloudDependencyStatus s;
        if (ParseCloudDependencyStatus(*status, s)) CloudSdk::Instance().SetDependencyStatus(s);
        else Log::Error("{}: unknown dependency status \"{}\"; ignored", ResourcePath, *status);
    }
    ApplyAnswer(doc, "cloudSignIn", [](StandInAnswer a) { CloudSdk::Instance().SetSignInAnswer(a); });
    ApplyAnswer(doc, "remoteConfigDefaults", [](StandInAnswer a) { CloudRemoteConfig::Instance().SetDefaultsAnswer(a); });
    ApplyAnswer(doc, "remoteConfigFetch", [](StandInAnswer a) { CloudRemoteConfig::Instance().SetFetchAnswer(a); });
}

void StandIns::Reset() {
    HttpProbe::Instance().CancelAll();
    AttributionSdk::Instance().Reset();
    CloudSdk::Instance().Reset();
    CloudRemoteConfig::Instance().Reset();
    // This clears the recorded calls but keeps the message receiver.
    NativePlugin::Instance().Reset();
}

} // namespace vz::sdk
