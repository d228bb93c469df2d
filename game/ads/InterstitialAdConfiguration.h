#pragma once
// A placement for a full-screen ad that pays nothing: shown at breaks.
#include "game/ads/AdConfiguration.h"

class InterstitialAdConfiguration final : public AdConfiguration {
    VZ_TYPE(InterstitialAdConfiguration, AdConfiguration)
public:
    ::AdType AdType() const override { return ::AdType::INTERSTITIAL; }
};
