#pragma once
// The install-attribution service: starts the attribution SDK at start-up with the key and
// app id of the settings, reports the SDK's device id as the customer user id (and, when
// the settings say so, as the cloud user id), and forwards every game event to the SDK
// with its values as text. It listens to the analytics service from its creation on.
#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "game/services/IAnalytics.h"
#include "game/services/IAnalyticsService.h"
#include "game/services/ISettingsService.h"

#include <memory>
#include <string>
#include <string_view>

class AppsFlyerService final : public IService, public IAnalytics {
public:
    static constexpr std::string_view ServiceName = "AppsFlyerService";

    // Receives the SDK's conversion-data answers and hands each to the SDK's log under its label.
    class Callbacks final : public vz::Behaviour {
        VZ_TYPE(AppsFlyerService::Callbacks, vz::Behaviour)
    public:
        void OnConversionDataSuccess(const std::string& conversionData);
        void OnConversionDataFail(const std::string& error);
        void OnAppOpenAttribution(const std::string& attributionData);
        void OnAppOpenAttributionFailure(const std::string& error);
    };

    // Starts the SDK (InitAppsFlyer, InitAndInstantiate). A null settings service means
    // default settings.
    AppsFlyerService(std::shared_ptr<IAnalyticsService> analyticsService, std::shared_ptr<ISettingsService> settingsService);
    // Constructs the service and, when an analytics service is given, adds it as a listener.
    static std::shared_ptr<AppsFlyerService> Create(std::shared_ptr<IAnalyticsService> analyticsService,
                                                    std::shared_ptr<ISettingsService> settingsService);

    void InitAppsFlyer();
    void InitAndInstantiate();
    void Send(const std::string& eventName, const AnalyticsParameters& parameters) override;
    const std::string& UserID() const { return _userID; }
    vz::SceneObject* CallbackObject() const { return _callbackGO.Get(); }

    // A parameter value as the SDK takes it: integers in decimal, numbers in their shortest
    // form, a missing value as empty text.
    static std::string TextOf(const AnalyticsValue& value);

private:
    std::string _userID;
    vz::ObjectRef _callbackGO;
    std::shared_ptr<ISettingsService> _settingsService;
};
