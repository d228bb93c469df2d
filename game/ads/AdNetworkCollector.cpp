/*
 * Leaves the choice between first collector and later copy to ClaimPersistentInstance.
 */
#include "game/ads/AdNetworkCollector.h"

#include "game/core/PersistentInstance.h"

void AdNetworkCollector::OnCreated() { ClaimPersistentInstance(Instance, *this); }
