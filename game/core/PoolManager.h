#pragma once
// Hands out copies of short-lived effects (footstep marks, puffs, impacts) in turn from
// fixed pools made at start: when every copy is in use the oldest is taken back, whatever
// it was doing. Pools never grow; every scene load puts all copies away.
#include "engine/scene/Behaviour.h"
#include "game/core/Pool.h"

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

class PoolManager final : public vz::Behaviour {
    VZ_TYPE(PoolManager, vz::Behaviour)
public:
    static inline vz::Ref<PoolManager> Instance;
    static void Describe(vz::Schema<PoolManager>& s) { s.Field("_pools", &PoolManager::_pools); }

    // The object handed out, active at the place given; null (logged once per name) when
    // there is no such pool or it holds no copies. Every caller copes with null.
    vz::SceneObject* SpawnFromPool(const std::string& name, vz::Vec3 position, vz::Quat rotation);

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnBeforeFirstFrame() override;

private:
    void OnSceneWasLoaded(const vz::SceneInfo& scene, vz::SceneLoadMode mode);
    std::vector<Pool> _pools;
    std::map<std::string, std::deque<vz::ObjectRef>> _poolDictionary;
    std::set<std::string> _reported;
    bool _built = false;
    bool _duplicate = false;
    vz::Connection _onSceneLoaded;
};
