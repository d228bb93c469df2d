/*
 * Builds one ring of inactive copies per listed pool before the first frame, then answers each
 * request by moving the front copy of the named ring to its back. The rings hold references, so a
 * copy destroyed elsewhere shortens its ring for good. A request made before the rings are built
 * finds no pool and gets null.
 */
#include "game/core/PoolManager.h"
#include "game/core/PersistentInstance.h"

#include "engine/scene/Objects.h"
#include "platform/Log.h"

void PoolManager::OnCreated() { _duplicate = !ClaimPersistentInstance(Instance, *this); }

void PoolManager::OnEnabled() { _onSceneLoaded = GetRuntime().SceneLoaded.Connect<&PoolManager::OnSceneWasLoaded>(this); }

void PoolManager::OnBeforeFirstFrame() {
    if (_duplicate) return;
    for (const Pool& pool : _pools) {
        if (_poolDictionary.count(pool.Name)) {
            vz::Log::Error("Pool {} is listed twice; the first is kept", pool.Name);
            continue;
        }
        std::deque<vz::ObjectRef> queue;
        const vz::SceneObject* root = pool.Template.root.Get();
        vz::SceneObject* holder = GetRuntime().CreateObject(root ? root->Name() : pool.Name, &Object());
        // A template without an object skips the loop, leaving an empty ring that SpawnFromPool
        // reports just like an unknown name.
        for (int i = 0; root && i < pool.Size; ++i) {
            vz::SceneObject* copy = vz::Objects::Spawn(*root, holder);
            copy->SetActive(false);
            queue.emplace_back(copy);
        }
        _poolDictionary.emplace(pool.Name, std::move(queue));
    }
    _built = true;
}

vz::SceneObject* PoolManager::SpawnFromPool(const std::string& name, vz::Vec3 position, vz::Quat rotation) {
    auto it = _poolDictionary.find(name);
    if (it == _poolDictionary.end()) {
        if (_reported.insert(name).second) vz::Log::Error("Pool with tag {} does't exist", name);
        return nullptr;
    }
    auto& queue = it->second;
    // Copies destroyed by someone else are dropped from the ring.
    while (!queue.empty() && !queue.front()) queue.pop_front();
    if (queue.empty()) {
        if (_reported.insert(name).second) vz::Log::Error("Pool with tag {} does't exist", name);
        return nullptr;
    }
    vz::ObjectRef ref = queue.front();
    queue.pop_front();
    vz::SceneObject* o = ref.Get();
    o->SetActive(true);
    o->SetPositionAndRotation(position, rotation);
    // Going to the back makes this copy the last to be reused: with three copies, the fourth
    // request gets the first one again, even if it is still active.
    queue.push_back(ref);
    return o;
}

void PoolManager::OnSceneWasLoaded(const vz::SceneInfo&, vz::SceneLoadMode) {
    // A duplicate manager also connects to this event but never builds, so it stops here.
    if (!_built) return;
    for (auto& [_, queue] : _poolDictionary)
        for (const auto& ref : queue)
            if (vz::SceneObject* o = ref.Get()) o->SetActive(false);
}
