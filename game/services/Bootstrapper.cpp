/*
 * Creates the services and hands them to the locator, the base ones first and the SDK-backed ones
 * after. The second step takes analytics, settings and connectivity back out of the locator
 * instead of making its own, so it has to follow the first. A flag shared by both steps lets the
 * second do its work once until the first runs again.
 */
#include "game/services/Bootstrapper.h"

#include "game/ads/AdService.h"
#include "game/services/AnalyticsService.h"
#include "game/services/AppsFlyerService.h"
#include "game/services/DialogBoxService.h"
#include "game/services/FirebaseService.h"
#include "game/services/NetService.h"
#include "game/services/ServiceLocator.h"
#include "game/services/SettingsService.h"
#include "platform/Log.h"
#include "platform/sdk/MediationSdk.h"

void Bootstrapper::InitNecessary() {
    // Cleared because the new locator holds no SDK services; with the flag still set, Init would
    // return early and register none.
    _initialised = false;
    vz::sdk::MediationSdk::Instance().Configure();
    ServiceLocator::Initiailze();
    ServiceLocator& locator = *ServiceLocator::Instance();
    auto settings = std::make_shared<SettingsService>();
    auto dialogBox = std::make_shared<DialogBoxService>();
    auto net = std::make_shared<NetService>();
    auto analytics = std::make_shared<AnalyticsService>();
    locator.Register<ISettingsService>(settings);
    locator.Register<IDialogBoxService>(dialogBox);
    locator.Register<INetService>(net);
    locator.Register<IAnalyticsService>(analytics);
}

void Bootstrapper::Init() {
    if (_initialised) {
        vz::Log::Info("The services are already running");
        return;
    }
    ServiceLocator* locator = ServiceLocator::Instance();
    if (!locator) {
        vz::Log::Error("The services cannot start: the necessary services were not created");
        return;
    }
    // Set only once a locator is found, so a call made too early does not use up the one run.
    _initialised = true;
    auto analytics = locator->Get<IAnalyticsService>();
    auto settings = locator->Get<ISettingsService>();
    auto net = locator->Get<INetService>();

    // Comes before the cloud service, whose constructor copies firebaseUserId: an id written to
    // the settings after that copy would not reach it.
    locator->Register<AppsFlyerService>(AppsFlyerService::Create(analytics, settings));

    auto firebase = std::make_shared<FirebaseService>(analytics, settings, net);
    locator->Register<FirebaseService>(firebase);
    // Runs on in the background; nothing waits for it.
    firebase->ConnectAsync();

    auto ads = std::make_shared<AdService>();
    locator->Register<IAdService>(ads);
    ads->Init();
}
