#pragma once
// A developer's ad button: offers a placement through the game's request pattern, the way
// its screen would — a rewarded placement with the full fallback (a load at once, then
// "Ad not available"), an interstitial going on without one. For demonstration scenes and
// scripts ("call Offers Offer double_gold"); the player's screens call AdRequest themselves.
#include "engine/scene/Behaviour.h"

#include <string>

class AdTrigger final : public vz::Behaviour {
    VZ_TYPE(AdTrigger, vz::Behaviour)
public:
    static void Describe(vz::Schema<AdTrigger>& s) {
        s.Field("_placement", &AdTrigger::_placement).Method("Offer", &AdTrigger::Offer).Method("OfferPlacement", &AdTrigger::OfferPlacement);
    }

    // The placement set in data.
    void Offer() { OfferPlacement(_placement); }
    void OfferPlacement(const std::string& placement);

private:
    std::string _placement;
};
