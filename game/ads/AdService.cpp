/*
 * Resolves a placement id to its configuration and passes that to the ad network. Init has to run
 * first, since it sets the collector handle and network pointer that the other calls depend on.
 * Lookups go through the handle each time, so they stop finding placements once the collector is
 * gone.
 */
#include "game/ads/AdService.h"

#include "game/ads/AdNetworkCollector.h"
#include "platform/Log.h"

void AdService::Init() {
    if (_initCalled) {
        vz::Log::Info("The ad service has started already");
        return;
    }
    // Set before the checks, so a failed start is final: a second Init only logs and does not look
    // for a collector again.
    _initCalled = true;
    AdNetworkCollector* collector = AdNetworkCollector::Instance.Get();
    if (!collector) {
        vz::Log::Error("AdNetworkCollector isn't present, will not be using ads.");
        return;
    }
    // Stays set even when no network is found; GetAdConfiguration then still finds placements
    // while IsAdAvailable answers false.
    _ads = collector;
    _adNetwork = collector->GetNetwork();
    if (!_adNetwork) {
        vz::Log::Error("No AdNetwork exists!!!");
        return;
    }
    // The network waits for its SDK to start before it loads anything.
    _adNetwork->InititalizeAdNetwork();
    _adNetwork->InitializeAds(collector->GetAds());
}

// The network is a plain pointer, so it is handed out only while the collector handle still
// resolves.
AdNetwork* AdService::Network() const { return _ads ? _adNetwork : nullptr; }

AdConfiguration* AdService::GetAdConfiguration(std::string_view adUnitName) {
    const AdNetworkCollector* collector = _ads.Get();
    return collector ? FindAdByName(collector->GetAds(), adUnitName) : nullptr;
}

bool AdService::IsAdAvailable(std::string_view adUnitName) {
    AdConfiguration* ad = GetAdConfiguration(adUnitName);
    if (!ad) {
        vz::Log::Error("Ad Network Manager: Could not find ad with placement {}", adUnitName);
        return false;
    }
    AdNetwork* network = Network();
    return network && network->IsAdAvailable(*ad);
}

bool AdService::DisplayAdIfAvailable(std::string_view adUnitName) {
    if (!IsAdAvailable(adUnitName)) return false;
    DisplayAd(adUnitName);
    return true;
}

void AdService::DisplayAd(std::string_view adUnitName) {
    AdConfiguration* ad = GetAdConfiguration(adUnitName);
    AdNetwork* network = Network();
    // Returning here leaves the last displayed placement as it was.
    if (!ad || !network) return;
    // Recorded before the show, so every callback of this ad already sees it.
    _lastDisplayedAd = std::string(adUnitName);
    network->ShowAd(*ad);
}

void AdService::RequestAd(std::string_view adUnitName) {
    AdConfiguration* ad = GetAdConfiguration(adUnitName);
    if (!ad) {
        vz::Log::Error("Ad Network Manager: Can't find ad configuration with id: {}", adUnitName);
        return;
    }
    if (AdNetwork* network = Network()) network->RequestAd(*ad);
}
