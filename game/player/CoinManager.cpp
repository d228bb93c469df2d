/*
 * Lays a scene's coins and clusters on load and keeps the room's running count. Each load clears
 * the working lists, reads the scene's bounds, draws the random limits and orders the path points;
 * laying and cluster placement both read that ordered path, so it has to come first. A new scene
 * name lays fresh coins, while the same name respawns the stored positions. The count is separate:
 * pick-ups raise it, a lost scene copies the kept amount back, and ShowCount announces the result.
 */
#include "game/player/CoinManager.h"

#include "engine/scene/Objects.h"
#include "game/core/CheckPointsManager.h"
#include "game/core/InGameEvents.h"
#include "game/core/PersistentInstance.h"
#include "game/core/PlayerData.h"
#include "game/player/CoinsOnScene.h"
#include "game/player/PathOrdering.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Transcript.h"

#include <glm/geometric.hpp>

void CoinManager::OnCreated() {
    ClaimPersistentInstance(Instance, *this);
    _sceneMinCoinsOnScene = _minCoinsOnScene;
    _sceneMaxCoinsOnScene = _maxCoinsOnScene;
}

void CoinManager::OnEnabled() { _onSceneLoaded = GetRuntime().SceneLoaded.Connect<&CoinManager::OnSceneWasLoaded>(this); }
void CoinManager::OnBeforeFirstFrame() { _coinsFromPreviousLevel = _coinsAmount; }

// Undoes the pick-ups since the last kept value: with 120 kept and 150 counted, the count drops to
// 120 and listeners hear 120.
void CoinManager::SetPlayerCoinsPerLevel() {
    _coinsAmount = _coinsFromPreviousLevel;
    ShowCount();
}

void CoinManager::ColectedCoin() {
    _coinsAmount += CoinValue;
    ShowCount();
}

void CoinManager::ColectedCoinCluster() {
    _coinsAmount += ClusterValue;
    ShowCount();
}

void CoinManager::ShowCount() const { CoinsAmountChanged.Raise(_coinsAmount); }

// The upper bound is left out, as PlaceClusters relies on when it draws an index, so the defaults
// 3 and 6 give runs of 3 to 5.
int CoinManager::DrawRun() const { return vz::Random::Range(_minCoins, _maxCoins); }
int CoinManager::DrawGap() const { return vz::Random::Range(_cantSetCoinsMin, _cantSetCoinsMax); }

void CoinManager::OnSceneWasLoaded(const vz::SceneInfo& scene, vz::SceneLoadMode) {
    if (Instance.Get() != this) return;   // a copy that is going
    // _retryLevelCoinsPos is not cleared with these lists, because a retry spawns from it.
    _allPathsByOrder.clear();
    _pathLayers.clear();
    _pathPositions.clear();
    _allCheckpointsByOrder.clear();
    _posCurrentToSet.clear();
    _posToPutCoins.clear();
    _freeClusterPositions.clear();
    _clusterFinalPositions.clear();

    ReadSceneBounds();
    _coinsOnScene = vz::Random::Range(_sceneMinCoinsOnScene, _sceneMaxCoinsOnScene);
    _trapLayer = 6;
    _indexNotAvailable = -1;
    _counter = 0;
    _maxCounter = DrawRun();
    // A gap carried over from the last scene gets this fresh length.
    _cantSetCoinsCounter = DrawGap();
    OrderPath();

    if (scene.name != _currentSceneName) {
        _currentSceneName = scene.name;
        LayNewCoins();
    } else {
        // A retry: the coins of the first visit again, those picked up before the defeat too.
        SpawnCoins(_retryLevelCoinsPos);
    }
    // Runs on a retry too, so clusters are drawn anew and may change sides.
    if (PlayerData::PetEnabled() > 0) PlaceClusters();
    ShowCount();
}

void CoinManager::ReadSceneBounds() {
    // Starts from the manager's own bounds, so an earlier scene's limits don't carry into one
    // without a CoinsOnScene.
    _sceneMinCoinsOnScene = _minCoinsOnScene;
    _sceneMaxCoinsOnScene = _maxCoinsOnScene;
    if (CoinsOnScene* bounds = vz::Objects::FindFirst<CoinsOnScene>()) {
        _sceneMinCoinsOnScene = bounds->MinCoinsOnScene();
        _sceneMaxCoinsOnScene = bounds->MaxCoinsOnScene();
    }
}

// From the world origin, not the start marker: scenes are laid out so that both agree.
void CoinManager::OrderPath() {
    std::vector<vz::SceneObject*> paths = vz::Objects::FindAllWithTag("Path");
    std::vector<vz::Vec3> positions;
    positions.reserve(paths.size());
    for (vz::SceneObject* p : paths) positions.push_back(p->Position());
    for (std::size_t i : PathOrdering::NearestNeighbourOrder(positions, vz::Vec3(0.f))) {
        // The lists grow together, so one index names the same point in each; LayNewCoins depends
        // on that.
        _allPathsByOrder.emplace_back(paths[i]);
        _pathLayers.push_back(paths[i]->Layer());
        _pathPositions.push_back(positions[i]);
    }
}

// Ends a run cut short by a trap: with _minCoins at 3, an open run of 3 is kept and one of 2 is
// dropped. Callers reset _counter themselves.
void CoinManager::FlushRun() {
    if (_counter >= _minCoins) {
        _posToPutCoins.insert(_posToPutCoins.end(), _posCurrentToSet.begin(), _posCurrentToSet.end());
        _maxCounter = DrawRun();
    }
    _posCurrentToSet.clear();
}

void CoinManager::LayNewCoins() {
    const int count = static_cast<int>(_pathPositions.size());
    // The start point never gets a coin.
    for (int i = 1; i < count; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // With a trap at index 5, point 4 closes the open run, 5 marks 6 as unavailable and 6 is
        // skipped, so coins can resume at 7.
        if (_pathLayers[at] == _trapLayer) {
            FlushRun();
            _indexNotAvailable = i + 1;
            _counter = 0;
            continue;
        }
        if (i + 1 < count && _pathLayers[at + 1] == _trapLayer) {
            FlushRun();
            _counter = 0;
            continue;
        }
        if (i == _indexNotAvailable) {
            _counter = 0;
            _posCurrentToSet.clear();
            continue;
        }
        // Points beside a trap were handled above and don't count towards the gap. A drawn gap of
        // 3 skips three points: the counter goes 2, 1, 0, and laying resumes at the next point.
        if (_cantSetCoins) {
            _counter = 0;
            _posCurrentToSet.clear();
            if (--_cantSetCoinsCounter > 0) continue;
            _cantSetCoins = false;
            _cantSetCoinsCounter = DrawGap();
            continue;
        }
        _posCurrentToSet.push_back(_pathPositions[at]);
        if (++_counter == _maxCounter) {
            _posToPutCoins.insert(_posToPutCoins.end(), _posCurrentToSet.begin(), _posCurrentToSet.end());
            _cantSetCoins = true;
            _counter = 0;
            _posCurrentToSet.clear();
            _maxCounter = DrawRun();
        }
    }
    // A run still open at the end of the path is dropped.
    _posCurrentToSet.clear();
    _counter = 0;

    _retryLevelCoinsPos.clear();
    // A negative limit becomes 0, since the cast would turn it into a huge cap. The cap keeps the
    // start of the path: 20 positions with a cap of 14 leave the first 14, which may cut a run
    // short.
    const std::size_t cap = _coinsOnScene > 0 ? static_cast<std::size_t>(_coinsOnScene) : 0;
    const std::size_t n = std::min(cap, _posToPutCoins.size());
    _retryLevelCoinsPos.assign(_posToPutCoins.begin(), _posToPutCoins.begin() + static_cast<std::ptrdiff_t>(n));
    SpawnCoins(_retryLevelCoinsPos);
}

void CoinManager::SpawnCoins(const std::vector<vz::Vec3>& positions) {
    if (!_coin) {
        if (!positions.empty()) vz::Log::Warning("CoinManager has no coin template; no coins are laid");
        return;
    }
    for (const vz::Vec3& p : positions) vz::Objects::Spawn(_coin, p, vz::kIdentity);
    if (vz::Transcript::Enabled())
        vz::Transcript::Record("coins", {{"scene", _currentSceneName}, {"laid", static_cast<int>(positions.size())}});
}

void CoinManager::PlaceClusters() {
    CheckPointsManager* checkpoints = vz::Objects::FindFirst<CheckPointsManager>();
    if (!checkpoints) return;
    std::vector<vz::Vec3> found;
    for (const vz::ObjectRef& c : checkpoints->CheckpointToMove())
        if (vz::SceneObject* o = c.Get()) found.push_back(o->Position());
    std::vector<std::size_t> offPath;
    for (std::size_t i : PathOrdering::CheckpointOrder(_pathPositions, found, offPath)) _allCheckpointsByOrder.push_back(found[i]);
    // A checkpoint on no path point has no place in the walk; it gets no cluster.
    if (!offPath.empty())
        vz::Log::Warning("{} checkpoint(s) lie on no path point; they get no coin cluster", offPath.size());
    if (_allCheckpointsByOrder.size() < 3) return;

    const vz::Vec3 offsets[] = {{0.f, 0.f, _clusterDistance}, {0.f, 0.f, -_clusterDistance},
                                {_clusterDistance, 0.f, 0.f}, {-_clusterDistance, 0.f, 0.f}};
    // Stops before the last checkpoint, so three checkpoints give at most two clusters.
    for (std::size_t c = 0; c + 1 < _allCheckpointsByOrder.size(); ++c) {
        _freeClusterPositions.clear();
        for (const vz::Vec3& offset : offsets) {
            const vz::Vec3 candidate = _allCheckpointsByOrder[c] + offset;
            bool free = true;
            for (const vz::Vec3& p : _pathPositions)
                if (glm::distance(p, candidate) <= PathOrdering::kOnPathDistance) {
                    free = false;
                    break;
                }
            if (free) _freeClusterPositions.push_back(candidate);
        }
        // Path points block all four sides: without this skip, the draw below would index an empty
        // list.
        if (_freeClusterPositions.empty()) continue;
        const int pick = vz::Random::Range(0, static_cast<int>(_freeClusterPositions.size()));
        const vz::Vec3 at = _freeClusterPositions[static_cast<std::size_t>(pick)];
        if (_coinCluster) vz::Objects::Spawn(_coinCluster, at, vz::kIdentity);
        _clusterFinalPositions.push_back(at);
    }
    InGameEvents::OnCoinClusterPositions(_clusterFinalPositions);
}
