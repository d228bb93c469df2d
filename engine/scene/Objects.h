#pragma once
// Spawning, destroying and finding objects of the running game.
#include "engine/core/DataRefs.h"
#include "engine/scene/Runtime.h"

namespace vz {

class Objects {
public:
    // A copy of a template (or of any live object). Null (logged) for an empty template.
    static SceneObject* Spawn(const TemplateRef& t, SceneObject* parent = nullptr);
    static SceneObject* Spawn(const TemplateRef& t, Vec3 position, Quat rotation, SceneObject* parent = nullptr);
    static SceneObject* Spawn(const SceneObject& original, Vec3 position, Quat rotation, SceneObject* parent = nullptr);
    static SceneObject* Spawn(const SceneObject& original, SceneObject* parent = nullptr);
    // The template's copy, seen as its root behaviour T (null if the root has none).
    template <class T> static T* Spawn(const TemplateRef& t, Vec3 position, Quat rotation, SceneObject* parent = nullptr) {
        SceneObject* o = Spawn(t, position, rotation, parent);
        return o ? o->GetComponent<T>() : nullptr;
    }

    static void Destroy(SceneObject* object) { Runtime::Current().Destroy(object); }
    static void Destroy(const ObjectRef& object) { Runtime::Current().Destroy(object.Get()); }
    static void Destroy(Behaviour* behaviour) { Runtime::Current().Destroy(behaviour); }
    static void MakePersistent(SceneObject* object) { Runtime::Current().MakePersistent(object); }

    static SceneObject* FindWithTag(std::string_view tag) { return Runtime::Current().FindWithTag(tag); }
    static std::vector<SceneObject*> FindAllWithTag(std::string_view tag) { return Runtime::Current().FindAllWithTag(tag); }
    static SceneObject* FindByPath(std::string_view path) { return Runtime::Current().FindByPath(path); }
    template <class T> static T* FindFirst(bool includeInactive = false) { return Runtime::Current().FindFirst<T>(includeInactive); }
    template <class T> static std::vector<T*> FindAll(bool includeInactive = false) {
        return Runtime::Current().FindAll<T>(includeInactive);
    }
};

// Scene loading of the running game.
class Scenes {
public:
    static bool Load(std::string_view name) { return Runtime::Current().LoadScene(name); }
    static bool Load(int buildIndex) { return Runtime::Current().LoadScene(buildIndex); }
    static const SceneInfo& Active() { return Runtime::Current().ActiveScene(); }
    static std::vector<SceneObject*> ActiveSceneRoots() { return Runtime::Current().Roots(false); }
    static Runtime::SceneLoadedEvent& Loaded() { return Runtime::Current().SceneLoaded; }
};

} // namespace vz
