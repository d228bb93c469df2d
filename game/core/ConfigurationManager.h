#pragma once
// After every scene load, tells the scene's layout variants which one the current room uses.
#include "engine/scene/Behaviour.h"

#include <vector>

class ConfigurationPath;

class ConfigurationManager final : public vz::Behaviour {
    VZ_TYPE(ConfigurationManager, vz::Behaviour)
public:
    const std::vector<vz::Ref<ConfigurationPath>>& ConfigurationPaths() const { return _configurationPaths; }

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    void OnSceneWasLoaded(const vz::SceneInfo& scene, vz::SceneLoadMode mode);
    std::vector<vz::Ref<ConfigurationPath>> _configurationPaths;
    static inline vz::Ref<ConfigurationManager> _first;   // one manager for the whole run
    bool _duplicate = false;
    vz::Connection _onSceneLoaded;
};
