#pragma once
// Copies object trees: a template's dormant tree into the running game (spawning), a live
// object into a new live copy, or one dormant tree into another (templates that use other
// templates). Designer fields are copied; references into the copied trees follow onto
// the copies; everything else of a behaviour starts from its default.
#include "engine/core/DataContext.h"
#include "engine/scene/SceneObject.h"

#include <vector>

namespace vz {

class Runtime;

class ObjectCloner final : public CloneMap {
public:
    ObjectCloner(Runtime& runtime, bool dormant);
    // Adds a copy of `source` (with its subtree) under `parent`; returns the copy's root.
    // Several trees may be added to one cloner; references between them follow too.
    SceneObject* Add(const SceneObject& source, SceneObject* parent);
    // Copies fields once every tree has been added.
    void Finish();

    Id MapObject(Id id) const override;
    Id MapBehaviour(Id id) const override;

private:
    void CopyTree(const SceneObject& src, SceneObject* parent);

    Runtime& _runtime;
    bool _dormant;
    std::uint32_t _epoch;
    std::vector<const SceneObject*> _srcObjects;
    std::vector<SceneObject*> _dstObjects;
    std::vector<const Behaviour*> _srcBehaviours;
    std::vector<Behaviour*> _dstBehaviours;
};

} // namespace vz
