#pragma once
// The placements and the ad network of the run, set in the first scene's data. The first
// collector is the Instance and survives scene loads; a later copy (the first scene
// entered again) removes itself, so the service keeps reading the list it started with.
#include "engine/scene/Behaviour.h"
#include "game/ads/AdConfiguration.h"
#include "game/ads/AdNetwork.h"

class AdNetworkCollector final : public vz::Behaviour {
    VZ_TYPE(AdNetworkCollector, vz::Behaviour)
public:
    static void Describe(vz::Schema<AdNetworkCollector>& s) {
        s.Field("_ads", &AdNetworkCollector::_ads).Field("_adNetwork", &AdNetworkCollector::_adNetwork);
    }

    static inline vz::Ref<AdNetworkCollector> Instance;

    const AdList& GetAds() const { return _ads; }
    AdNetwork* GetNetwork() const { return _adNetwork.Get(); }

protected:
    void OnCreated() override;

private:
    AdList _ads;
    vz::AssetRef<AdNetwork> _adNetwork;
};
