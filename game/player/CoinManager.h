#pragma once
// The room's coin manager. At the first visit of each room scene it lays coins on the
// scene's path points in runs separated by gaps, keeps them off the points a trap covers
// and their neighbours, and caps their number; a retry of the scene gets the same coins
// again. With a pet on, coin clusters go beside the checkpoints for the pet to fetch.
// It keeps the room's count: a won scene keeps what was picked up, a lost one gives it back.
#include "engine/core/DataRefs.h"
#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"

#include <string>
#include <vector>

class CoinManager final : public vz::Behaviour {
    VZ_TYPE(CoinManager, vz::Behaviour)
public:
    static inline vz::Ref<CoinManager> Instance;
    // The room's count, each time it changes and after each scene load (the heads-up
    // display shows it).
    static inline vz::OwnedEvent<CoinManager, int> CoinsAmountChanged{"CoinManager", "CoinsAmountChanged"};
    static constexpr int CoinValue = 10;
    static constexpr int ClusterValue = 40;

    static void Describe(vz::Schema<CoinManager>& s) {
        s.Field("_coin", &CoinManager::_coin)
            .Field("_coinCluster", &CoinManager::_coinCluster)
            .Field("_minCoinsOnScene", &CoinManager::_minCoinsOnScene)
            .Field("_maxCoinsOnScene", &CoinManager::_maxCoinsOnScene)
            .Field("_minCoins", &CoinManager::_minCoins)
            .Field("_maxCoins", &CoinManager::_maxCoins)
            .Field("_cantSetCoinsMin", &CoinManager::_cantSetCoinsMin)
            .Field("_cantSetCoinsMax", &CoinManager::_cantSetCoinsMax)
            .Field("_clusterDistance", &CoinManager::_clusterDistance)
            .Method("SetCoinsPerLevel", &CoinManager::SetCoinsPerLevel)
            .Method("SetPlayerCoinsPerLevel", &CoinManager::SetPlayerCoinsPerLevel)
            .Method("ColectedCoin", &CoinManager::ColectedCoin)
            .Method("ColectedCoinCluster", &CoinManager::ColectedCoinCluster);
    }

    // Keeps the room's count so far (a scene won; the defeat screen's paid skip).
    void SetCoinsPerLevel() { _coinsFromPreviousLevel = _coinsAmount; }
    // The room's count back to the last kept value: the coins of a lost scene are lost.
    void SetPlayerCoinsPerLevel();
    void ColectedCoin();
    void ColectedCoinCluster();

    // Coins picked up in this room so far, the current scene's included.
    int CoinsAmount() const { return _coinsAmount; }
    // The room's kept count (up to the last scene won): what the level-completed screen pays.
    int CoinsThisRoom() const { return _coinsFromPreviousLevel; }

    // Positions chosen on the last scene load: every run in path order (before the cap),
    // those given coins, and the clusters'.
    const std::vector<vz::Vec3>& PositionsForCoins() const { return _posToPutCoins; }
    const std::vector<vz::Vec3>& CoinPositions() const { return _retryLevelCoinsPos; }
    const std::vector<vz::Vec3>& ClusterPositions() const { return _clusterFinalPositions; }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnBeforeFirstFrame() override;

private:
    void OnSceneWasLoaded(const vz::SceneInfo& scene, vz::SceneLoadMode mode);
    void ReadSceneBounds();
    void OrderPath();
    void LayNewCoins();
    void FlushRun();
    void SpawnCoins(const std::vector<vz::Vec3>& positions);
    void PlaceClusters();
    int DrawRun() const;
    // Tells whoever shows the room's count (CoinsAmountChanged).
    void ShowCount() const;
    int DrawGap() const;

    vz::TemplateRef _coin;
    vz::TemplateRef _coinCluster;
    int _minCoinsOnScene = 10;
    int _maxCoinsOnScene = 16;
    int _minCoins = 3;
    int _maxCoins = 6;
    int _cantSetCoinsMin = 2;
    int _cantSetCoinsMax = 4;
    float _clusterDistance = 1.5f;

    std::vector<vz::ObjectRef> _allPathsByOrder;
    std::vector<int> _pathLayers;
    std::vector<vz::Vec3> _pathPositions;
    std::vector<vz::Vec3> _allCheckpointsByOrder;
    std::vector<vz::Vec3> _posCurrentToSet;
    std::vector<vz::Vec3> _posToPutCoins;
    std::vector<vz::Vec3> _retryLevelCoinsPos;
    std::vector<vz::Vec3> _freeClusterPositions;
    std::vector<vz::Vec3> _clusterFinalPositions;
    std::string _currentSceneName;
    int _indexNotAvailable = -1;
    int _counter = 0;
    int _maxCounter = 0;
    int _trapLayer = 6;
    int _coinsAmount = 0;
    int _coinsFromPreviousLevel = 0;
    int _cantSetCoinsCounter = 0;
    int _coinsOnScene = 0;
    // A gap under way runs on into the next scene.
    bool _cantSetCoins = false;
    int _sceneMinCoinsOnScene = 10;
    int _sceneMaxCoinsOnScene = 16;
    vz::Connection _onSceneLoaded;
};
