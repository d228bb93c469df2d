#pragma once
// One placement of the game (a configuration asset): the game's own id for it ("double_gold")
// and the ad unit id the mediation SDK knows it by. Screens name placements by the game's
// id; only the ad network adapter and its listeners deal in ad unit ids.
#include "engine/content/Asset.h"
#include "engine/core/DataRefs.h"
#include "engine/core/Schema.h"
#include "game/ads/AdType.h"

#include <string>
#include <string_view>
#include <vector>

class AdConfiguration : public vz::Asset {
    VZ_TYPE(AdConfiguration, vz::Asset)
public:
    static void Describe(vz::Schema<AdConfiguration>& s) {
        s.Field("_androidPlacementID", &AdConfiguration::_androidPlacementID)
         .Field("_iosPlacementID", &AdConfiguration::_iosPlacementID)
         .Field("_adUnitName", &AdConfiguration::_adUnitName);
    }

    // The SDK's ad unit id.
    const std::string& PlacementID() const { return _androidPlacementID; }
    // The game's placement id.
    const std::string& AdUnitName() const { return _adUnitName; }
    virtual ::AdType AdType() const = 0;

private:
    std::string _androidPlacementID;
    std::string _iosPlacementID;   // carried for the other store build, never read
    std::string _adUnitName;
};

// The placements in designer order.
using AdList = std::vector<vz::AssetRef<AdConfiguration>>;

// The first configuration in list order whose game id is exactly `adUnitName`, or none.
AdConfiguration* FindAdByName(const AdList& ads, std::string_view adUnitName);
// The first configuration in list order whose SDK ad unit id is exactly `placementID`, or none.
AdConfiguration* FindAdByPlacementID(const AdList& ads, std::string_view placementID);
