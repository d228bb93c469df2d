#pragma once
// The one door of the game to advertisements. Every operation names a placement by the
// game's id (AdKeys: "double_gold" …), never by the SDK's ad unit id.
#include "game/services/IService.h"

#include <string>
#include <string_view>

class AdConfiguration;

class IAdService : public IService {
public:
    static constexpr std::string_view ServiceName = "IAdService";

    virtual void Init() = 0;
    // Whether an ad is ready for the placement; an unknown placement is logged and answers false.
    virtual bool IsAdAvailable(std::string_view adUnitName) = 0;
    // Shows the placement's ad when one is ready; false (and nothing else) when none is.
    virtual bool DisplayAdIfAvailable(std::string_view adUnitName) = 0;
    // Shows it without asking first: callers ask IsAdAvailable before.
    virtual void DisplayAd(std::string_view adUnitName) = 0;
    virtual AdConfiguration* GetAdConfiguration(std::string_view adUnitName) = 0;
    // Starts loading an ad for the placement.
    virtual void RequestAd(std::string_view adUnitName) = 0;
    // The placement shown last (empty before the first display): the last whose display
    // started, not one the SDK refused to show; it stays after the ad closes.
    virtual const std::string& GetLastPlayedAd() const = 0;
    // The ad network's word on a display, by the SDK's ad unit id: it started (the placement
    // shown becomes the last played), or the SDK refused it. Called by the adapter's
    // callback listener before the game's listeners hear of it.
    virtual void OnAdDisplayStarted(const std::string& /*adUnitId*/) {}
    virtual void OnAdDisplayRefused(const std::string& /*adUnitId*/) {}
};
