/*
 * Ties a collider's lifetime to its contact world: creation joins it, enabling restarts it,
 * changes wake it and destruction removes it.
 */
#include "engine/physics/ColliderBase.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactWorld.h"

namespace vz {

template <class Self, class ShapeT> void ColliderBase<Self, ShapeT>::OnCreated() {
    CheckData();
    _world = ContactWorld<Self>::Join(static_cast<Self&>(*this));
}

template <class Self, class ShapeT> void ColliderBase<Self, ShapeT>::OnEnabled() {
    if (_world) _world->Restart(static_cast<Self&>(*this));
}

template <class Self, class ShapeT> void ColliderBase<Self, ShapeT>::Changed() {
    // The pointer is null before OnCreated and after OnDestroyed, so setters called then notify
    // nobody.
    if (_world) _world->Wake(static_cast<Self&>(*this));
}

template <class Self, class ShapeT> void ColliderBase<Self, ShapeT>::OnDestroyed() {
    if (_world) _world->Remove(static_cast<Self&>(*this));
    _world = nullptr;
}

// The member bodies are visible only here, so each collider kind needs its own instantiation to
// link.
template class ColliderBase<Collider, Shape3>;
template class ColliderBase<Collider2D, Shape2>;

} // namespace vz
