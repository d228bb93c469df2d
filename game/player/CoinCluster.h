#pragma once
// A cluster of coins beside a checkpoint, fetched by the pet (40 coins). Like a coin it pays
// on the first entry only.
#include "engine/scene/Behaviour.h"

class CoinCluster final : public vz::Behaviour {
    VZ_TYPE(CoinCluster, vz::Behaviour)
public:
    bool Taken() const { return _taken; }

protected:
    void OnTriggerEnter(vz::Collider& other) override;

private:
    bool _taken = false;
};
