#pragma once
// The ad service: looks placements up in the collector's list (the first with the game's
// id wins), hands them to the one ad network adapter and remembers the placement shown
// last, so that the SDK's later callbacks (reward, closed, revenue) can be put down to it.
//
// The list is the collector's own, read through a handle to it, never copied: when the
// collector is gone (its run has ended) the service has no placements and no network.
// After a failed Init every query answers false and every request does nothing, so each
// ad button falls back to its not-available path.
#include "engine/core/Ref.h"
#include "game/ads/IAdService.h"

class AdNetwork;
class AdNetworkCollector;

class AdService final : public IAdService {
public:
    void Init() override;
    bool IsAdAvailable(std::string_view adUnitName) override;
    bool DisplayAdIfAvailable(std::string_view adUnitName) override;
    void DisplayAd(std::string_view adUnitName) override;
    AdConfiguration* GetAdConfiguration(std::string_view adUnitName) override;
    void RequestAd(std::string_view adUnitName) override;
    const std::string& GetLastPlayedAd() const override { return _lastDisplayedAd; }

private:
    // The network while Init has found one and its collector is still there.
    AdNetwork* Network() const;

    vz::Ref<AdNetworkCollector> _ads;   // whose list the service reads
    AdNetwork* _adNetwork = nullptr;
    std::string _lastDisplayedAd;
    bool _initCalled = false;
};
