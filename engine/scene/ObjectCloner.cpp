/*
 * Copies object trees in two passes. Add walks a tree in pre-order, makes the objects and
 * behaviours, and stamps each source with this cloner's epoch and its index in the parallel source
 * and copy lists. Finish then copies the fields, and by that time MapObject and MapBehaviour can
 * turn a reference to any copied source into its copy. Add every tree before calling Finish, or
 * references into the later ones keep pointing at the originals.
 */
#include "engine/scene/ObjectCloner.h"

#include "engine/core/Schema.h"
#include "engine/scene/Runtime.h"

namespace vz {

namespace {
std::uint32_t NextEpoch() {
    static std::uint32_t epoch = 0;
    // Zero is skipped on wrap-around because it is the mark of a behaviour that was never copied.
    if (++epoch == 0) ++epoch;
    return epoch;
}
} // namespace

ObjectCloner::ObjectCloner(Runtime& runtime, bool dormant) : _runtime(runtime), _dormant(dormant), _epoch(NextEpoch()) {}

SceneObject* ObjectCloner::Add(const SceneObject& source, SceneObject* parent) {
    std::size_t first = _dstObjects.size();
    CopyTree(source, parent);
    return _dstObjects[first];
}

void ObjectCloner::CopyTree(const SceneObject& src, SceneObject* parent) {
    SceneObject* dst = _dormant ? _runtime.CreateDormantObject(src._name, parent) : _runtime.NewObject(src._name, parent, false);
    dst->_tag = src._tag;
    dst->_layer = src._layer;
    dst->_activeSelf = src._activeSelf;
    dst->_localPosition = src._localPosition;
    dst->_localRotation = src._localRotation;
    dst->_localScale = src._localScale;
    dst->_poseDirty = true;

    auto& s = const_cast<SceneObject&>(src);
    s._cloneEpoch = _epoch;
    s._cloneIndex = static_cast<std::uint32_t>(_srcObjects.size());
    _srcObjects.push_back(&src);
    _dstObjects.push_back(dst);

    for (Behaviour* b : src._behaviours) {
        if (b->_destroyPending) continue;
        Behaviour* copy = _runtime.AddBehaviour(*dst, b->Type());
        // Skipping before anything is recorded keeps the source and copy lists in step.
        if (!copy) continue;
        copy->_enabled = b->_enabled;
        b->_cloneEpoch = _epoch;
        b->_cloneIndex = static_cast<std::uint32_t>(_srcBehaviours.size());
        _srcBehaviours.push_back(b);
        _dstBehaviours.push_back(copy);
    }
    for (SceneObject* c : src._children)
        if (!c->_destroyPending) CopyTree(*c, dst);
}

void ObjectCloner::Finish() {
    for (std::size_t i = 0; i < _srcBehaviours.size(); ++i) {
        auto* src = const_cast<Behaviour*>(_srcBehaviours[i]);
        Behaviour* dst = _dstBehaviours[i];
        // Each type in the base chain lists its own fields, and fromBehaviour gives the address
        // that those fields are relative to.
        for (const TypeInfo* t = &src->Type(); t; t = t->base) {
            if (t->fields.empty()) continue;
            void* d = t->fromBehaviour(dst);
            const void* s = t->fromBehaviour(src);
            for (const auto& f : t->fields) f->Copy(d, s, *this);
        }
    }
}

Id ObjectCloner::MapObject(Id id) const {
    SceneObject* o = _runtime.Handles().Object(id);
    // A stamp counts only if the list entry at that index is this very object. Otherwise the id is
    // returned unchanged, so a reference to something outside the copied trees still points there.
    if (o && o->_cloneEpoch == _epoch && o->_cloneIndex < _srcObjects.size() && _srcObjects[o->_cloneIndex] == o)
        return _dstObjects[o->_cloneIndex]->GetId();
    return id;
}

Id ObjectCloner::MapBehaviour(Id id) const {
    Behaviour* b = _runtime.Handles().BehaviourAt(id);
    if (b && b->_cloneEpoch == _epoch && b->_cloneIndex < _srcBehaviours.size() && _srcBehaviours[b->_cloneIndex] == b)
        return _dstBehaviours[b->_cloneIndex]->GetId();
    return id;
}

} // namespace vz
