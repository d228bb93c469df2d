/*
 * Fills two settings records from JSON resources. MembersOf pairs each JSON name with a pointer to
 * a field, and LoadSettings looks up each key of the document there and writes the field. The
 * constructor loads both records; afterwards only SetFirebaseUserID changes one.
 */
#include "game/services/SettingsService.h"

#include "platform/Log.h"
#include "platform/Platform.h"

#include <nlohmann/json.hpp>

#include <variant>
#include <vector>

namespace {

// The name must equal the JSON key exactly, and the variant's alternative decides which JSON kind
// LoadSettings accepts.
template <class T> struct Member {
    const char* name;
    std::variant<std::string T::*, bool T::*> field;
};

// The pointer is never read; its type alone picks the overload. A new field needs an entry here,
// or its key is reported as unknown and ignored.
std::vector<Member<BrimloSettings>> MembersOf(const BrimloSettings*) {
    using S = BrimloSettings;
    return {{"firebaseUserId", &S::firebaseUserId},
            {"firebaseUserIdSameAsAppsFlyer", &S::firebaseUserIdSameAsAppsFlyer},
            {"probeAddress", &S::probeAddress},
            {"storePageAddress", &S::storePageAddress},
            {"nativePluginPackage", &S::nativePluginPackage},
            {"termsOfServiceAddress", &S::termsOfServiceAddress},
            {"privacyPolicyAddress", &S::privacyPolicyAddress}};
}

std::vector<Member<AppsFlyerSettings>> MembersOf(const AppsFlyerSettings*) {
    using S = AppsFlyerSettings;
    return {{"devKey", &S::devKey},         {"appID", &S::appID},   {"appIDiOSDev", &S::appIDiOSDev},
            {"appIDiOSLive", &S::appIDiOSLive}, {"UWPAppID", &S::UWPAppID}, {"isDebug", &S::isDebug},
            {"getConversionData", &S::getConversionData}};
}

} // namespace

template <class T> T SettingsService::LoadSettings(std::string_view path) {
    T settings;
    const auto text = vz::Platform::Resources().ReadText(path);
    if (!text) {
        vz::Log::Error("The settings file \"{}\" is missing or unreadable; its settings keep their defaults", path);
        return settings;
    }
    // With exceptions off, malformed text yields a discarded value, which is not an object either,
    // so the test below covers both bad JSON and, say, an array.
    const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (!doc.is_object()) {
        vz::Log::Error("The settings file \"{}\" is not a JSON object; its settings keep their defaults", path);
        return settings;
    }
    const auto members = MembersOf(&settings);
    for (const auto& [key, value] : doc.items()) {
        const Member<T>* member = nullptr;
        for (const auto& m : members)
            if (key == m.name) member = &m;
        if (!member) {
            vz::Log::Warning("The settings file \"{}\" has an unknown member \"{}\"; it is ignored", path, key);
            continue;
        }
        if (const auto* textField = std::get_if<std::string T::*>(&member->field)) {
            if (value.is_string()) settings.*(*textField) = value.template get<std::string>();
            else vz::Log::Error("The settings file \"{}\": \"{}\" must be text; it keeps its default", path, key);
        } else {
            const auto flag = std::get<bool T::*>(member->field);
            // Nothing is converted: for "isDebug", true is taken, while "true" in quotes or 1 is
            // logged and skipped.
            if (value.is_boolean()) settings.*flag = value.template get<bool>();
            else vz::Log::Error("The settings file \"{}\": \"{}\" must be true or false; it keeps its default", path, key);
        }
    }
    return settings;
}

// The template's body is visible only in this file, so each record type needs its instantiation
// here, along with a MembersOf overload.
template BrimloSettings SettingsService::LoadSettings<BrimloSettings>(std::string_view);
template AppsFlyerSettings SettingsService::LoadSettings<AppsFlyerSettings>(std::string_view);

SettingsService::SettingsService()
    : _brimloSettings(LoadSettings<BrimloSettings>(BrimloSettingsPath)),
      _appsFlyerSettings(LoadSettings<AppsFlyerSettings>(AppsFlyerSettingsPath)) {}

// Changes the loaded record in memory, not the resource, so the id is lost with this object.
void SettingsService::SetFirebaseUserID(const std::string& userId) {
    if (_brimloSettings.firebaseUserIdSameAsAppsFlyer) _brimloSettings.firebaseUserId = userId;
}
