#pragma once
// Spawns, at the start of every room, the objects a room needs besides its own scenes (the
// heroine's manager, the path and checkpoint collectors, the coin manager, the pet holder,
// the in-room interface), and destroys them when the player leaves the rooms. The list
// names templates; each is built from content when a room first needs it, so the game's
// start does not wait for the in-room interface.
#include "engine/scene/Behaviour.h"

#include <string>
#include <vector>

class InstantiateRequiredObjects final : public vz::Behaviour {
    VZ_TYPE(InstantiateRequiredObjects, vz::Behaviour)
public:
    static inline vz::Ref<InstantiateRequiredObjects> Instance;

    static void Describe(vz::Schema<InstantiateRequiredObjects>& s) {
        s.Field("_listForInstantiateObjectsInScene", &InstantiateRequiredObjects::_listForInstantiateObjectsInScene);
    }

    // One copy of every template, in list order, at the origin with no rotation.
    void InstantiateObjectsForScene();
    // Destroys every spawned object that still exists; twice in a row does nothing more.
    void DestroyInstantiatedObjectsOnscene();
    const std::vector<vz::ObjectRef>& ObjectsOnScene() const { return _objectsOnScene; }

protected:
    void OnCreated() override;

private:
    std::vector<std::string> _listForInstantiateObjectsInScene;   // template names
    std::vector<vz::ObjectRef> _objectsOnScene;
};
