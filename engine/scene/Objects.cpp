/*
 * Forwards spawn requests to the current runtime, first resolving a template reference to its root
 * object.
 */
#include "engine/scene/Objects.h"

#include "platform/Log.h"

namespace vz {

namespace {
// Returns null after logging when the reference resolves to nothing, and the Spawn overloads pass
// that null on. An unnamed reference is logged as "(none)", so the message still shows what was
// asked for.
const SceneObject* RootOf(const TemplateRef& t) {
    const SceneObject* root = t.root.Get();
    if (!root) Log::Error("Cannot spawn template \"{}\": it is missing", t.name.empty() ? std::string("(none)") : t.name);
    return root;
}
} // namespace

SceneObject* Objects::Spawn(const TemplateRef& t, SceneObject* parent) {
    const SceneObject* root = RootOf(t);
    return root ? Runtime::Current().Spawn(*root, parent) : nullptr;
}

SceneObject* Objects::Spawn(const TemplateRef& t, Vec3 position, Quat rotation, SceneObject* parent) {
    const SceneObject* root = RootOf(t);
    return root ? Runtime::Current().Spawn(*root, position, rotation, parent) : nullptr;
}

SceneObject* Objects::Spawn(const SceneObject& original, Vec3 position, Quat rotation, SceneObject* parent) {
    return Runtime::Current().Spawn(original, position, rotation, parent);
}

SceneObject* Objects::Spawn(const SceneObject& original, SceneObject* parent) { return Runtime::Current().Spawn(original, parent); }

} // namespace vz
