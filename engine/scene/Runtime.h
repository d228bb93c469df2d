#pragma once
// The running game world: owns every scene object and behaviour, runs the frame, loads
// scenes, spawns and destroys, and keeps time. One runtime exists at a time; handles and
// the static facades (Time, Scenes, Objects, Input) reach it through Runtime::Current().
//
// One frame, in this order:
//   input snapshot → systems' frame begin (task queue, UI pointer) → fixed steps (physics)
//   → pending before-first-frame hooks → every-frame hooks → timed sequences resume
//   → animation update and after-animation hooks → after-frame hooks → present
//   → end of frame: destroy what was destroyed, apply a requested scene load.
#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/DispatchList.h"
#include "engine/scene/RuntimeSystem.h"
#include "engine/scene/SceneInfo.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/WarnOnce.h"
#include "engine/time/Time.h"
#include "platform/Clock.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vz {

class Content;
class Scheduler;
class InputState;


class Runtime {
public:
    // Uses `content` for scenes and templates (null: an empty content set).
    explicit Runtime(std::unique_ptr<Content> content = nullptr);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static Runtime* CurrentOrNull() { return _current; }

    Content& GetContent() { return *_content; }
    Scheduler& GetScheduler() { return *_scheduler; }
    InputState& GetInput() { return *_input; }
    TimeState& GetTime() { return _time; }
    const TimeState& GetTime() const { return _time; }
    HandleTable& Handles() { return _handles; }

    // ---- frames
    void SetFrameClock(std::unique_ptr<IFrameClock> clock);
    void Frame();
    void RunFrames(int count);
    // Runs frames until `seconds` of real time have passed (simulated clocks: exact).
    void RunFor(double seconds);
    // The every-frame hooks alone (one phase of Frame; benchmarks measure it).
    void RunFrameHooks();

    // ---- systems
    template <class T, class... A> T& AddSystem(A&&... args) {
        auto s = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *s;
        _systems.push_back(std::move(s));
        _systemsFound.clear();
        return ref;
    }
    // Asked for at every sound and every change of an animator: the answer is kept by type
    // until the list of systems changes (no cast over the list each time).
    template <class T> T* GetSystem() const {
        const void* key = &SystemKey<T>::tag;
        for (const auto& [k, found] : _systemsFound)
            if (k == key) return static_cast<T*>(found);
        T* found = nullptr;
        for (const auto& s : _systems)
            if (auto* t = dynamic_cast<T*>(s.get())) {
                found = t;
                break;
            }
        _systemsFound.emplace_back(key, found);
        return found;
    }

    // ---- objects
    // A new live object (active), at the root or under `parent`.
    SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr);
    // A dormant object for templates and cached scenes: no hooks, never found.
    SceneObject* CreateDormantObject(std::string name, SceneObject* parent = nullptr);
    // Copies `original` (a template root or any live object) with its subtree. With a pose
    // the copy is placed there (world space); with a parent it is attached to it. Hooks of
    // the copy (created, enabled) run before this returns.
    SceneObject* Spawn(const SceneObject& original, SceneObject* parent = nullptr);
    SceneObject* Spawn(const SceneObject& original, Vec3 position, Quat rotation, SceneObject* parent = nullptr);
    // Takes effect at the end of the frame: disabled, then destroyed hooks; subtree included.
    void Destroy(SceneObject* object);
    void Destroy(Behaviour* behaviour);
    // Frees a dormant object tree at once (content caches only).
    void DestroyDormant(SceneObject* object);
    void MakePersistent(SceneObject* object);

    // ---- finding (live objects only, creation order)
    std::vector<SceneObject*> FindAllWithTag(std::string_view tag, bool includeInactive = false) const;
    SceneObject* FindWithTag(std::string_view tag) const;
    // A root by name, then the path below it: "Canvas/HUD/RetryButton".
    SceneObject* FindByPath(std::string_view path, bool includeInactive = true) const;
    std::vector<SceneObject*> Roots(bool includePersistent = true) const;
    template <class T> std::vector<T*> FindAll(bool includeInactive = false) const;
    template <class T> T* FindFirst(bool includeInactive = false) const;
    std::size_t LiveObjectCount() const { return _liveObjects; }

    // ---- scenes
    // Requests a load; it applies at the end of the frame (code after the call runs on).
    // The scene is built (or taken from the cache) here, so the answer holds: false when
    // the scene is unknown or fails to build (logged, and SceneLoadRefused raised) — the
    // current scene stays and nothing else changes, so the caller may leave its own state
    // as it was.
    bool LoadScene(std::string_view name);
    bool LoadScene(int buildIndex);
    // Whether the scene is in the content and builds (it is built now, once; a broken
    // one's errors are logged once).
    bool CanLoadScene(std::string_view name);
    const SceneInfo& ActiveScene() const { return _activeScene; }
    bool IsLoadPending() const { return _pendingLoad.has_value(); }
    // The scene-loaded notification: subscribe-only outside the runtime, which raises it.
    using SceneLoadedEvent = OwnedEvent<Runtime, const SceneInfo&, SceneLoadMode>;
    SceneLoadedEvent SceneLoaded{"Scenes", "SceneLoaded"};
    // A load that was refused, with the scene's name (or "#<build index>" for an index
    // that names no scene): whoever darkened the screen for it can lighten it again.
    using SceneLoadRefusedEvent = OwnedEvent<Runtime, const std::string&>;
    SceneLoadRefusedEvent SceneLoadRefused{"Scenes", "SceneLoadRefused"};
    // Applies a pending load now (tests and start-up; never from inside a hook).
    void ApplyPendingLoad();

    // ---- app events
    void SetFocus(bool hasFocus);
    bool HasFocus() const { return _hasFocus; }
    void SetAppPaused(bool paused);
    void Quit();
    bool QuitRequested() const { return _quitRequested; }

    // ---- used by behaviours and systems
    SequenceHandle StartSequence(Behaviour& owner, Sequence sequence);
    static std::uint64_t OrderOf(const Behaviour& b) { return b._order; }
    Behaviour* AddBehaviour(SceneObject& object, const TypeInfo& type);
    void OnBehaviourEnabledChanged(Behaviour& b);
    void OnObjectActiveChanged(SceneObject& o);
    void OnPoseChanged(SceneObject&) {}
    const std::vector<Behaviour*>& AllBehaviours() const { return _behaviours; }
    const std::vector<SceneObject*>& AllObjects() const { return _objects; }
    // What WarnOnce has told in this run and this scene.
    WarningsTold& Warnings() { return _warnings; }

private:
    friend class ObjectCloner;
    friend class SceneObject;

    SceneObject* NewObject(std::string name, SceneObject* parent, bool dormant);
    void GoLive(SceneObject& root);
    void Activate(Behaviour& b);
    void EnableHooks(Behaviour& b);
    void DisableHooks(Behaviour& b);
    void AddToDispatch(Behaviour& b);
    void RemoveFromDispatch(Behaviour& b);
    void RunPendingStarts();
    void ProcessDestroys();
    void DestroyNow(SceneObject& root);
    void DestroyBehaviourNow(Behaviour& b);
    void FreeObject(SceneObject* o);
    void ApplySceneLoad(const std::string& name, int buildIndex);
    bool RequestLoad(const std::string& name, int buildIndex);
    void TearDownEverything();
    void Compact();
    template <class F> void ForEachActiveBehaviour(std::uint32_t hook, F&& f);

    static inline Runtime* _current = nullptr;

    HandleTable _handles;
    std::unique_ptr<Content> _content;
    TimeState _time;
    std::unique_ptr<Scheduler> _scheduler;
    std::unique_ptr<InputState> _input;
    std::unique_ptr<IFrameClock> _clock;
    std::vector<std::unique_ptr<RuntimeSystem>> _systems;
    template <class T> struct SystemKey {
        static constexpr char tag = 0;   // its address names T
    };
    mutable std::vector<std::pair<const void*, void*>> _systemsFound;   // GetSystem's answers by type

    std::vector<SceneObject*> _objects;      // live, creation order, may hold holes
    std::uint64_t _freedObjects = 0;         // counts the live objects freed
    mutable std::vector<SceneObject*> _roots;   // FindByPath's: the root objects of _objects …
    mutable std::uint64_t _rootsHierarchy = 0;  // … at this hierarchy version …
    mutable std::uint64_t _rootsFreed = ~0ull;  // … and this count of freed objects
    std::vector<Behaviour*> _behaviours;     // live, creation order, may hold holes
    std::size_t _liveObjects = 0;
    bool _objectHoles = false;
    bool _behaviourHoles = false;
    std::uint64_t _nextOrder = 1;

    DispatchList _frameList;
    DispatchList _afterFrameList;
    std::vector<Id> _pendingStarts;
    // Objects and behaviours whose activity is changing, innermost change last (OnObjectActiveChanged).
    std::vector<Ref<SceneObject>> _changedObjects;
    std::vector<Ref<Behaviour>> _changedBehaviours;
    std::vector<Id> _pendingDestroyObjects;
    std::vector<Id> _pendingDestroyBehaviours;

    SceneInfo _activeScene;
    struct LoadRequest { std::string name; int buildIndex; };
    std::optional<LoadRequest> _pendingLoad;
    bool _hasFocus = true;
    bool _quitRequested = false;
    bool _tearingDown = false;
    WarningsTold _warnings;
};

template <class T> std::vector<T*> Runtime::FindAll(bool includeInactive) const {
    std::vector<T*> out;
    for (Behaviour* b : _behaviours) {
        if (!b || b->_destroyPending) continue;
        if (!includeInactive && !b->Object().ActiveInHierarchy()) continue;
        if (const TypeInfo* t = TypeOf<T>()) {
            if (b->Type().IsA(*t)) out.push_back(static_cast<T*>(b));
        } else if (T* c = dynamic_cast<T*>(b)) {
            out.push_back(c);
        }
    }
    return out;
}

template <class T> T* Runtime::FindFirst(bool includeInactive) const {
    for (Behaviour* b : _behaviours) {
        if (!b || b->_destroyPending) continue;
        if (!includeInactive && !b->Object().ActiveInHierarchy()) continue;
        if (const TypeInfo* t = TypeOf<T>()) {
            if (b->Type().IsA(*t)) return static_cast<T*>(b);
        } else if (T* c = dynamic_cast<T*>(b)) {
            return c;
        }
    }
    return nullptr;
}

} // namespace vz
