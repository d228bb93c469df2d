#pragma once
// The services' start-up, in two steps.
//
// InitNecessary (an app-start hook, before the first scene's behaviours reach their first
// frame): a new service locator with the settings, dialog box, connectivity and analytics
// services, registered as ISettingsService, IDialogBoxService, INetService and
// IAnalyticsService.
//
// Init (from Bootstrap in the first scene): the attribution service (AppsFlyerService),
// then the cloud service (FirebaseService), whose connection goes on in the background,
// then the ad service (AdService, registered as IAdService), which starts its network.
// It runs once per app run: the first scene entered again (a fresh start from the
// developer panel) starts no second set of SDK services.
class Bootstrapper {
public:
    static void InitNecessary();
    static void Init();
    // Whether Init has run since the last InitNecessary.
    static bool Initialised() { return _initialised; }

private:
    static inline bool _initialised = false;
};
