/*
 * Spins coins and turns trigger entries into room money: a coin answers to the "Player" tag, a
 * cluster to "Pet". Both go through PickUp, which sets the taken flag and credits CoinManager, and
 * only a successful pick-up shows an effect and destroys the object. RotateCoin takes no part in
 * paying.
 */
#include "game/player/Coin.h"

#include "engine/audio/Audio.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Objects.h"
#include "engine/time/Time.h"
#include "game/core/NeededInstance.h"
#include "game/core/PoolManager.h"
#include "game/player/CoinCluster.h"
#include "game/player/CoinManager.h"
#include "game/player/RotateCoin.h"
#include "game/shared/ParticleManager.h"
#include "platform/Transcript.h"

namespace {
// Pays `value` into the room's count and tells it; false when the pick-up was already made.
bool PickUp(bool& taken, vz::SceneObject& self, int value) {
    if (taken) return false;
    taken = true;
    vz::Audio::Play("ColectCoin");
    int total = -1;
    if (CoinManager* coins = NeededInstance<CoinManager>("Coin")) {
        // Only the cluster value picks the cluster path; with any other `value` the manager adds
        // its own CoinValue.
        if (value == CoinManager::ClusterValue) coins->ColectedCoinCluster();
        else coins->ColectedCoin();
        total = coins->CoinsAmount();
    }
    if (vz::Transcript::Enabled())
        vz::Transcript::Record("coins", {{"picked", self.Name()}, {"value", value}, {"room_total", total}});
    // True even without a manager, so the object still disappears; the transcript then shows a
    // total of -1.
    return true;
}
} // namespace

void Coin::OnFrame() {
    // World space keeps the spin about the vertical even when the child is tilted.
    if (vz::SceneObject* child = _childToRotate.Get()) child->Rotate(vz::kUp, _rotationSpeed * vz::Time::DeltaTime(), vz::Space::World);
}

void Coin::OnTriggerEnter(vz::Collider& other) {
    if (other.Object().Tag() != "Player") return;
    if (!PickUp(_taken, Object(), CoinManager::CoinValue)) return;
    const vz::Vec3 above = Object().Position() + vz::Vec3(0.f, 0.5f, 0.f);
    if (PoolManager* pools = NeededInstance<PoolManager>(*this)) pools->SpawnFromPool("PuffEffect", above, vz::kIdentity);
    vz::Objects::Destroy(&Object());
}

void CoinCluster::OnTriggerEnter(vz::Collider& other) {
    if (other.Object().Tag() != "Pet") return;
    if (!PickUp(_taken, Object(), CoinManager::ClusterValue)) return;
    const vz::Vec3 above = Object().Position() + vz::Vec3(0.f, 0.5f, 0.f);
    if (ParticleManager* effects = NeededInstance<ParticleManager>(*this)) effects->InstantiateParticleEffect("CoinClusterCollectedEffect", above);
    vz::Objects::Destroy(&Object());
}

void RotateCoin::OnFrame() { Object().Rotate(vz::kUp, _rotateSpeed * vz::Time::DeltaTime(), vz::Space::World); }
