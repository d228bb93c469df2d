#pragma once
// The services' settings, read from the resource "brimlo_settings". Members missing from
// the file keep these defaults. None of them is a secret; they may be logged.
#include <string>

struct BrimloSettings {
    // The user id reported to the cloud back end.
    std::string firebaseUserId;
    // When set, the attribution SDK's device id replaces firebaseUserId at start-up.
    bool firebaseUserIdSameAsAppsFlyer = false;
    // The reachability probe (a plain GET). Empty: the simulated connection answers.
    std::string probeAddress;
    // The app's page in the store, opened from the update pop-up (http or https).
    std::string storePageAddress;
    // The package of the native plug-in's classes, with its final dot.
    std::string nativePluginPackage;
    // Pages opened from the terms pop-up and the menu (http or https).
    std::string termsOfServiceAddress;
    std::string privacyPolicyAddress;
};
