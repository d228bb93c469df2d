/*
 * Adds the ads' scene behaviours and assets to the engine's type registry in one call, then
 * connects the SDK bridge. AdNetwork gets no entry here: it has pure virtual methods, so no object
 * of it can be made.
 */
#include "game/ads/AdsTypes.h"

#include "engine/core/Register.h"
#include "game/ads/AdNetworkCollector.h"
#include "game/ads/AdTrigger.h"
#include "game/ads/AdsBridge.h"
#include "game/ads/BuildBuildingAd.h"
#include "game/ads/FocusGameChecker.h"
#include "game/ads/FyberGameEventsListener.h"
#include "game/ads/InterstitialAdConfiguration.h"
#include "game/ads/MaxGameEventsListener.h"
#include "game/ads/MaxSDK.h"
#include "game/ads/RewardedAdConfiguration.h"

void RegisterAdsTypes() {
    auto& r = vz::TypeRegistry::Instance();
    r.Add<RewardedAdConfiguration>();
    r.Add<InterstitialAdConfiguration>();
    r.Add<BuildBuildingAd>();
    r.Add<MaxSDK>();
    r.Add<AdNetworkCollector>();
    r.Add<MaxGameEventsListener>();
    r.Add<FyberGameEventsListener>();
    r.Add<AdTrigger>();
    r.Add<FocusGameChecker>();
    AdsBridge::Connect();
}
