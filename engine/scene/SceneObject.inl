#pragma once
// Template members of SceneObject (needs Behaviour complete).

namespace vz {

template <class T> bool SceneObject::Accepts(const Behaviour* b) {
    if (const TypeInfo* t = TypeOf<T>()) return b->Type().IsA(*t);
    return dynamic_cast<const T*>(b) != nullptr;
}

template <class T> T* SceneObject::GetComponent() const {
    for (Behaviour* b : _behaviours)
        if (!b->_destroyPending && Accepts<T>(b)) return static_cast<T*>(b);
    return nullptr;
}

template <class T> std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> out;
    for (Behaviour* b : _behaviours)
        if (!b->_destroyPending && Accepts<T>(b)) out.push_back(static_cast<T*>(b));
    return out;
}

template <class T> T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy && !_dormant) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (SceneObject* c : _children)
        if (T* t = c->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T> std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    struct Walk {
        static void Go(const SceneObject& o, bool inactive, std::vector<T*>& out) {
            if (!inactive && !o._activeInHierarchy && !o._dormant) return;
            for (Behaviour* b : o._behaviours)
                if (!b->_destroyPending && Accepts<T>(b)) out.push_back(static_cast<T*>(b));
            for (SceneObject* c : o._children) Go(*c, inactive, out);
        }
    };
    Walk::Go(*this, includeInactive, out);
    return out;
}

template <class T> T* SceneObject::GetComponentInParent(bool includeInactive) const {
    for (const SceneObject* o = this; o; o = o->_parent) {
        if (!includeInactive && !o->_activeInHierarchy && !o->_dormant) continue;
        if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class T> T* SceneObject::AddComponent() {
    const TypeInfo* t = TypeOf<T>();
    assert(t && "AddComponent of a type that was never registered");
    return static_cast<T*>(AddComponent(*t));
}

} // namespace vz
