#pragma once
// The attribution SDK's settings, read from the resource "appsflyer_settings". Members
// missing from the file keep these defaults. `devKey` is a secret: never log it.
#include <string>

struct AppsFlyerSettings {
    std::string devKey;
    std::string appID;
    std::string appIDiOSDev;    // read, used by nothing
    std::string appIDiOSLive;   // read, used by nothing
    std::string UWPAppID;       // read, used by nothing
    bool isDebug = false;       // verbose SDK (honoured in debug builds only)
    bool getConversionData = false;
};
