/*
 * Starts the attribution SDK during construction and passes game events on to it afterwards.
 * InitAppsFlyer configures and starts the SDK; InitAndInstantiate then reads the device id and
 * reports it as the user id. Conversion answers travel from the SDK through CallbacksBridge to the
 * Callbacks component, which writes them to the SDK's log. Events come in through Send, for which
 * Create registers the service with the analytics service.
 */
#include "game/services/AppsFlyerService.h"

#include "engine/scene/Runtime.h"
#include "game/services/ShortId.h"
#include "platform/Log.h"
#include "platform/sdk/AttributionSdk.h"

#include <fmt/format.h>

namespace {

#ifdef NDEBUG
constexpr bool kDebugBuild = false;
#else
constexpr bool kDebugBuild = true;
#endif

using vz::sdk::AttributionSdk;

// The SDK keeps its listener for the whole run; the callbacks object may go before it.
class CallbacksBridge final : public vz::sdk::IAttributionConversionListener {
public:
    // Takes a vz::Ref and not a pointer: each callback looks the target up anew, and an answer
    // that comes after the component has gone is dropped.
    explicit CallbacksBridge(vz::Ref<AppsFlyerService::Callbacks> target) : _target(target) {}
    void OnConversionDataSuccess(const std::string& data) override {
        if (auto* t = _target.Get()) t->OnConversionDataSuccess(data);
    }
    void OnConversionDataFail(const std::string& error) override {
        if (auto* t = _target.Get()) t->OnConversionDataFail(error);
    }
    void OnAppOpenAttribution(const std::string& data) override {
        if (auto* t = _target.Get()) t->OnAppOpenAttribution(data);
    }
    void OnAppOpenAttributionFailure(const std::string& error) override {
        if (auto* t = _target.Get()) t->OnAppOpenAttributionFailure(error);
    }

private:
    vz::Ref<AppsFlyerService::Callbacks> _target;
};

} // namespace

void AppsFlyerService::Callbacks::OnConversionDataSuccess(const std::string& conversionData) {
    AttributionSdk::Instance().Log("didReceiveConversionData", conversionData);
}
void AppsFlyerService::Callbacks::OnConversionDataFail(const std::string& error) {
    AttributionSdk::Instance().Log("didReceiveConversionDataWithError", error);
}
void AppsFlyerService::Callbacks::OnAppOpenAttribution(const std::string& attributionData) {
    AttributionSdk::Instance().Log("onAppOpenAttribution", attributionData);
}
void AppsFlyerService::Callbacks::OnAppOpenAttributionFailure(const std::string& error) {
    AttributionSdk::Instance().Log("onAppOpenAttributionFailure", error);
}

// The analytics service is left unused here, because registering as a listener needs a shared_ptr
// to this object and none exists until construction is over; Create does it then. InitAppsFlyer
// goes first, since InitAndInstantiate asks the started SDK for its device id.
AppsFlyerService::AppsFlyerService(std::shared_ptr<IAnalyticsService>, std::shared_ptr<ISettingsService> settingsService)
    : _settingsService(std::move(settingsService)) {
    InitAppsFlyer();
    InitAndInstantiate();
}

std::shared_ptr<AppsFlyerService> AppsFlyerService::Create(std::shared_ptr<IAnalyticsService> analyticsService,
                                                           std::shared_ptr<ISettingsService> settingsService) {
    auto service = std::make_shared<AppsFlyerService>(analyticsService, std::move(settingsService));
    if (analyticsService) analyticsService->AddListener(service);
    return service;
}

void AppsFlyerService::InitAppsFlyer() {
    const AppsFlyerSettings settings = _settingsService ? _settingsService->GetAppsFlyerSettings() : AppsFlyerSettings{};
    std::shared_ptr<vz::sdk::IAttributionConversionListener> listener;
    // Without a runtime there is no callbacks object and the listener stays null; the SDK is
    // started all the same.
    if (vz::Runtime* runtime = vz::Runtime::CurrentOrNull()) {
        vz::SceneObject* go = runtime->CreateObject("AppsFlyerCallbacks");
        auto* callbacks = go->AddComponent<Callbacks>();
        // The SDK answers after the first scene has gone: the object stays for the run.
        runtime->MakePersistent(go);
        _callbackGO = go;
        // The object is made whatever the setting says; only the listener depends on it.
        if (settings.getConversionData) listener = std::make_shared<CallbacksBridge>(callbacks);
    }
    AttributionSdk& sdk = AttributionSdk::Instance();
    // Verbose SDK output is for development builds only.
    sdk.SetDebug(kDebugBuild && settings.isDebug);
    sdk.Init(settings.devKey, settings.appID, std::move(listener));
    sdk.Start();
}

void AppsFlyerService::InitAndInstantiate() {
    AttributionSdk& sdk = AttributionSdk::Instance();
    _userID = sdk.DeviceId();
    vz::Log::Info("Init AppsFlyer with ID: {}", ShortId(_userID));
    sdk.SetCustomerUserId(_userID);
    // FirebaseService copies its user id from the settings in its constructor, so this has to
    // happen before that service is made.
    if (_settingsService) _settingsService->SetFirebaseUserID(_userID);
}

// Float has its own overload because widening it to double first would print 0.1f as
// 0.10000000149011612 and not as 0.1. An alternative added to AnalyticsValue needs an overload
// that accepts it, or std::visit does not compile.
std::string AppsFlyerService::TextOf(const AnalyticsValue& value) {
    struct Visitor {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(int i) const { return std::to_string(i); }
        std::string operator()(float f) const { return fmt::format("{}", f); }
        std::string operator()(double d) const { return fmt::format("{}", d); }
        std::string operator()(const std::string& s) const { return s; }
    };
    return std::visit(Visitor{}, value);
}

void AppsFlyerService::Send(const std::string& eventName, const AnalyticsParameters& parameters) {
    vz::sdk::TextParameters values;
    values.reserve(parameters.size());
    // A missing value is sent with empty text and not left out, so the event keeps all its
    // parameter names.
    for (const auto& [name, value] : parameters) values.emplace_back(name, TextOf(value));
    AttributionSdk::Instance().SendEvent(eventName, values);
}
