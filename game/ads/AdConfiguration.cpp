/*
 * Two linear searches that skip empty references and compare the whole text, case included;
 * callers must handle null for no match.
 */
#include "game/ads/AdConfiguration.h"

AdConfiguration* FindAdByName(const AdList& ads, std::string_view adUnitName) {
    for (const auto& ad : ads)
        if (ad && ad->AdUnitName() == adUnitName) return ad.Get();
    return nullptr;
}

AdConfiguration* FindAdByPlacementID(const AdList& ads, std::string_view placementID) {
    for (const auto& ad : ads)
        if (ad && ad->PlacementID() == placementID) return ad.Get();
    return nullptr;
}
