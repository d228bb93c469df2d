#pragma once
// The mediation SDK's records, as the game receives them with its callbacks. The game
// reads the revenue (US dollars) and hands the whole ad record on to analytics as JSON.
#include <string>
#include <string_view>

namespace vz::sdk {

enum class AdFormat { Interstitial, Rewarded };
// "interstitial" / "rewarded".
std::string_view AdFormatName(AdFormat format);

// One ad: which ad unit it filled, the network that won it, the placement it was shown
// for (empty until it is shown) and what it earned.
struct AdInfo {
    std::string adUnitId;
    AdFormat format = AdFormat::Interstitial;
    std::string networkName;
    std::string placement;
    double revenue = 0.0;   // US dollars

    // {"adUnitId": …, "format": …, "networkName": …, "placement": …, "revenue": …}, numbers
    // in the "C" locale and shortest round-trip form.
    std::string ToJson() const;
};

// Why a load or a show failed.
struct AdErrorInfo {
    int code = 0;
    std::string message;

    std::string ToJson() const;
};

// What a watched rewarded ad pays out, as the ad unit is set up.
struct AdReward {
    std::string label;
    int amount = 0;
};

// What the SDK tells once it has started.
struct SdkConfiguration {
    bool isSuccessfullyInitialized = false;
    std::string countryCode;
};

// The error codes of the stand-in.
struct AdErrorCodes {
    static constexpr int NoFill = 204;
    static constexpr int NoConnection = -1009;
    static constexpr int NotInitialized = -5;
    static constexpr int NotReady = -24;
    static constexpr int AlreadyShowing = -23;
};

} // namespace vz::sdk
