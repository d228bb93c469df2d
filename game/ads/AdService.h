#pragma once
// The ad service: looks placements up in the collector's list (the first with the game's
// id wins), hands them to the one ad network adapter and remembers the placement shown
// last, so that the SDK's later callbacks (reward, closed, revenue) can be put down to it.
//
// A placement becomes the last shown when its display starts (the SDK's displayed callback
// for its ad unit), not when it is asked for: the SDK refuses a show while another ad is
// up, and the ad on show keeps its reward and its revenue event. Asked-for displays wait
// in order until the adapter reports their ad unit's displayed or display-failed callback.
//
// The list is the collector's own, read through a handle to it, never copied: when the
// collector is gone (its run has ended) the service has no placements and no network.
// After a failed Init every query answers false and every request does nothing, so each
// ad button falls back to its not-available path.
#include "engine/core/Ref.h"
#include "game/ads/IAdService.h"

#include <optional>
#include <string>
#include <vector>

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

    void OnAdDisplayStarted(const std::string& adUnitId) override;
    void OnAdDisplayRefused(const std::string& adUnitId) override;

private:
    static constexpr std::size_t kAskedKept = 16;
    struct AskedDisplay {
        std::string placement;   // the game's id
        std::string adUnitId;    // the SDK's
    };
    // The network while Init has found one and its collector is still there.
    AdNetwork* Network() const;
    // The first display asked for with that ad unit, taken off the list (null: none).
    std::optional<AskedDisplay> TakeAsked(const std::string& adUnitId);

    vz::Ref<AdNetworkCollector> _ads;   // whose list the service reads
    AdNetwork* _adNetwork = nullptr;
    std::string _lastDisplayedAd;
    std::vector<AskedDisplay> _asked;   // displays asked for, not yet started or refused
    bool _initCalled = false;
};
