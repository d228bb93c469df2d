#include "game/ads/AdService.h"

#include "game/ads/AdNetworkCollector.h"
#include "platform/Log.h"

#include <algorithm>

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
    if (!ad || !network) return;
    // An SDK answers every show; a list that still grows means one that does not: the
    // oldest asks go.
    if (_asked.size() >= kAskedKept) _asked.erase(_asked.begin());
    _asked.push_back({std::string(adUnitName), ad->PlacementID()});
    network->ShowAd(*ad);
}

std::optional<AdService::AskedDisplay> AdService::TakeAsked(const std::string& adUnitId) {
    auto it = std::find_if(_asked.begin(), _asked.end(), [&](const AskedDisplay& a) { return a.adUnitId == adUnitId; });
    if (it == _asked.end()) return std::nullopt;
    AskedDisplay asked = std::move(*it);
    _asked.erase(it);
    return asked;
}

void AdService::OnAdDisplayStarted(const std::string& adUnitId) {
    // Every callback of this display from here on is put down to its placement.
    if (auto asked = TakeAsked(adUnitId)) _lastDisplayedAd = std::move(asked->placement);
}

void AdService::OnAdDisplayRefused(const std::string& adUnitId) {
    // Refused (another ad is up, none loaded …): the last shown stays the one it was.
    TakeAsked(adUnitId);
}

void AdService::RequestAd(std::string_view adUnitName) {
    AdConfiguration* ad = GetAdConfiguration(adUnitName);
    if (!ad) {
        vz::Log::Error("Ad Network Manager: Can't find ad configuration with id: {}", adUnitName);
        return;
    }
    if (AdNetwork* network = Network()) network->RequestAd(*ad);
}
