#pragma once
// The ad network adapter's contract (a configuration asset): the one thing the ad service
// talks to. The key it hands its SDK is `_androidAppID`; it is a secret and never logged.
#include "engine/content/Asset.h"
#include "engine/core/Schema.h"
#include "game/ads/AdConfiguration.h"

#include <string>

class AdNetwork : public vz::Asset {
    VZ_TYPE(AdNetwork, vz::Asset)
public:
    static void Describe(vz::Schema<AdNetwork>& s) {
        s.Field("_androidAppID", &AdNetwork::_androidAppID).Field("_iOSAppId", &AdNetwork::_iOSAppId);
    }

    // The SDK key.
    const std::string& AppID() const { return _androidAppID; }

    virtual void InititalizeAdNetwork() = 0;
    // Loads every placement of the list, in order, once the SDK has started.
    virtual void InitializeAds(const AdList& ads) = 0;
    virtual bool IsAdAvailable(const AdConfiguration& ad) = 0;
    virtual void ShowAd(const AdConfiguration& ad) = 0;
    virtual void SetUserID(const std::string& userID) = 0;
    virtual void RequestAd(const AdConfiguration& ad) = 0;

private:
    std::string _androidAppID;
    std::string _iOSAppId;   // carried for the other store build, never read
};
