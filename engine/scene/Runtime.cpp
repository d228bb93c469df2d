/*
 * Builds, runs and tears down the running game world. NewObject makes an object without running
 * hooks; GoLive then marks a whole tree as live, and OnObjectActiveChanged works out activity and
 * leads to Activate, EnableHooks and DisableHooks. A behaviour enabled for the first time waits in
 * _pendingStarts until RunPendingStarts, and joins the per-frame lists after that. Destroy marks
 * and queues; ProcessDestroys later runs the last hooks and frees memory, leaving null holes in
 * _objects and _behaviours that Compact closes. Hooks may create, destroy or switch things at any
 * point, so the flags are set before a hook runs and read again after it.
 */
#include "engine/scene/Runtime.h"

#include "engine/content/Content.h"
#include "engine/input/Input.h"
#include "engine/scene/ObjectCloner.h"
#include "engine/scene/SystemCatalog.h"
#include "engine/time/Scheduler.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/Transcript.h"

#include <algorithm>
#include <cassert>

namespace vz {

Runtime& Runtime::Current() {
    assert(_current && "no runtime is running");
    return *_current;
}

// Members are built in the order the header declares them, so _handles, _content and _time exist
// before the scheduler is handed _time.
Runtime::Runtime(std::unique_ptr<Content> content)
    : _content(content ? std::move(content) : std::make_unique<Content>()),
      _scheduler(std::make_unique<Scheduler>(_time)),
      _input(std::make_unique<InputState>()),
      _clock(std::make_unique<SimulatedFrameClock>()) {
    // Comes before the content is attached and the systems are made, so that whatever they reach
    // through Current() finds this runtime.
    _current = this;
    _handles.MakeCurrent();
    // The callback keeps `this`, which is why the destructor has to replace it with an empty one.
    Transcript::SetStamp([this](double& t, long long& frame) {
        t = _time.realTime;
        frame = _time.frame;
    });
    _content->Attach(*this);
    for (const auto& entry : SystemCatalog::All()) {
        // A factory may return null, which leaves that system out. The order of this list is also
        // the order in which the systems run within each phase of a frame.
        if (auto system = entry.factory(*this)) _systems.push_back(std::move(system));
        _systemsFound.clear();   // a system built so far may have asked for one not built yet
    }
}

// Objects go first, while content, scheduler and _current still stand, because their last hooks
// and StopAll need them.
Runtime::~Runtime() {
    TearDownEverything();
    _content->Detach();
    _content.reset();
    _scheduler->Clear();
    Transcript::SetStamp({});
    // A runtime built after this one has already taken _current over; it must not be cleared then.
    if (_current == this) _current = nullptr;
}

// Persistent roots are included here. Systems outlive the objects so that OnDisabled and
// OnDestroyed hooks can still use GetSystem; its cached answers are raw pointers and are dropped
// before the systems are.
void Runtime::TearDownEverything() {
    _tearingDown = true;
    _pendingLoad.reset();
    for (SceneObject* o : Roots(true)) Destroy(o);
    ProcessDestroys();
    _systemsFound.clear();
    _systems.clear();
    Compact();
}

// ---- frames ------------------------------------------------------------------------------

void Runtime::SetFrameClock(std::unique_ptr<IFrameClock> clock) {
    // Null is ignored, so the clock in use stays and Frame can rely on having one.
    if (clock) _clock = std::move(clock);
}

void Runtime::RunFrames(int count) {
    for (int i = 0; i < count && !_quitRequested; ++i) Frame();
}

void Runtime::RunFor(double seconds) {
    // The small tolerance absorbs rounding in the summed frame times. From time 0 with frames of
    // 0.25, RunFor(1) ends at 0.999999999, so the fourth frame is the last; a sum that lands a
    // hair under 1 does not cost a fifth.
    const double end = _time.realTime + seconds - 1e-9;
    while (_time.realTime < end && !_quitRequested) Frame();
}

void Runtime::RunFrameHooks() {
    // The list holds exactly the enabled behaviours; one disabled mid-walk leaves a hole.
    _frameList.ForEach([](Behaviour& b) { HookCaller::Guarded(b, "OnFrame", [&] { b.OnFrame(); }); });
}

void Runtime::Frame() {
    _time.BeginFrame(_clock->NextFrame(_time.targetFrameRate));
    Platform::WallClock().FramePassed(_time.realDelta);
    _input->BeginFrame();
    for (auto& s : _systems) s->OnFrameBegin();

    if (_time.fixedStep > 0.0) {
        // Fixed steps use up frame time in whole steps and carry the rest over. With a step of
        // 0.02 and a delta of 0.05, two steps run and 0.01 stays for the next frame. The 1e-9 lets
        // a step run that rounding left just short, so the remainder can be very slightly
        // negative.
        _time.fixedAccumulator += _time.delta;
        int steps = 0;
        while (_time.fixedAccumulator + 1e-9 >= _time.fixedStep) {
            _time.fixedAccumulator -= _time.fixedStep;
            // The count is checked before the step runs, so exactly kMaxFixedStepsPerFrame steps
            // run and the time left over is dropped.
            if (++steps > TimeState::kMaxFixedStepsPerFrame) {
                _time.fixedAccumulator = 0.0;   // never try to catch up after a stall
                break;
            }
            for (auto& s : _systems) s->OnFixedStep(_time.fixedStep);
        }
    }

    // Must come before the frame hooks, so that a behaviour's OnBeforeFirstFrame and first OnFrame
    // fall in the same frame. One spawned during OnFrame waits for the next frame's pass and gets
    // no OnAfterFrame until then.
    RunPendingStarts();
    RunFrameHooks();
    _scheduler->ResumeDue();
    for (auto& s : _systems) s->OnAnimate();
    _afterFrameList.ForEach([](Behaviour& b) { HookCaller::Guarded(b, "OnAfterFrame", [&] { b.OnAfterFrame(); }); });
    for (auto& s : _systems) s->OnPresent();

    // Destroying comes before the load, and closing the holes comes last, when no phase of the
    // frame is walking the lists any more.
    ProcessDestroys();
    if (_pendingLoad) ApplyPendingLoad();
    Compact();
}

// ---- objects -----------------------------------------------------------------------------

SceneObject* Runtime::NewObject(std::string name, SceneObject* parent, bool dormant) {
    // The object is owned through this raw pointer until FreeObject deletes it. It runs no hooks
    // here; that starts with GoLive.
    auto* o = new SceneObject();
    o->_runtime = this;
    o->_name = std::move(name);
    o->_dormant = dormant;
    // Objects and behaviours draw from the same counter, so a lower number means created earlier.
    o->_order = _nextOrder++;
    o->_id = _handles.AddObject(o);
    if (parent) {
        o->_parent = parent;
        parent->_children.push_back(o);
    }
    // A dormant object stays out of _objects, which is what hides it from the finders, from Roots
    // and from the live count.
    if (!dormant) {
        o->_listIndex = _objects.size();
        _objects.push_back(o);
        ++_liveObjects;
        ++SceneObject::_hierarchyVersion;
    }
    return o;
}

SceneObject* Runtime::CreateObject(std::string name, SceneObject* parent) {
    // The object is still created, but as a root: a live object inside a template would break the
    // split between the two kinds of tree.
    if (parent && parent->_dormant) {
        Log::Error("Cannot create {} below {}, which is part of a template", name, parent->_name);
        parent = nullptr;
    }
    SceneObject* o = NewObject(std::move(name), parent, false);
    GoLive(*o);
    return o;
}

SceneObject* Runtime::CreateDormantObject(std::string name, SceneObject* parent) {
    return NewObject(std::move(name), parent, true);
}

Behaviour* Runtime::AddBehaviour(SceneObject& object, const TypeInfo& type) {
    if (type.kind != TypeKind::Behaviour || !type.makeBehaviour) {
        Log::Error("Cannot add {} to {}: it is not a behaviour that can be made", type.name, object._name);
        return nullptr;
    }
    Behaviour* b = type.makeBehaviour();
    // Owner, type, order and id are all filled in before Activate can run a hook that uses them.
    b->_object = &object;
    b->_type = &type;
    b->_order = _nextOrder++;
    b->_id = _handles.AddBehaviour(b);
    object._behaviours.push_back(b);
    object.BehavioursChanged();
    if (!object._dormant) {
        b->_listIndex = _behaviours.size();
        _behaviours.push_back(b);
        // On a live, active object OnCreated and OnEnabled run before this returns. Otherwise the
        // hooks wait until OnObjectActiveChanged reaches the object.
        if (object._live && object._activeInHierarchy) Activate(*b);
    }
    return b;
}

SceneObject* Runtime::Spawn(const SceneObject& original, SceneObject* parent) {
    // A dormant parent is dropped without a message and the copy becomes a root.
    if (parent && parent->_dormant) parent = nullptr;
    ObjectCloner cloner(*this, false);
    SceneObject* copy = cloner.Add(original, nullptr);
    // Fields are copied and the parent is set before GoLive, so the first hook of the copy sees it
    // complete and in its place.
    cloner.Finish();
    if (parent) copy->SetParent(parent, false);
    GoLive(*copy);
    return copy;
}

SceneObject* Runtime::Spawn(const SceneObject& original, Vec3 position, Quat rotation, SceneObject* parent) {
    if (parent && parent->_dormant) parent = nullptr;
    ObjectCloner cloner(*this, false);
    SceneObject* copy = cloner.Add(original, nullptr);
    cloner.Finish();
    if (parent) copy->SetParent(parent, false);
    // Set after attaching, since the pose is meant in world space and the parent would otherwise
    // shift it, and before GoLive, so OnCreated already sees it.
    copy->SetPositionAndRotation(position, rotation);
    GoLive(*copy);
    return copy;
}

void Runtime::MakePersistent(SceneObject* object) {
    if (!object || object->_dormant) return;
    // The flag is read by Roots, whose result decides what a scene load destroys; a child goes
    // with its root whatever its own flag says.
    if (object->_parent) {
        Log::Warning("Only root objects survive scene loads; {} has a parent", object->_name);
        return;
    }
    object->_persistent = true;
}

// ---- lifecycle ---------------------------------------------------------------------------

void Runtime::GoLive(SceneObject& root) {
    // The whole tree is marked before any hook runs, because OnObjectActiveChanged and
    // OnBehaviourEnabledChanged ignore objects that are not live.
    struct Mark {
        static void Go(SceneObject& o) {
            o._live = true;
            for (SceneObject* c : o._children) Go(*c);
        }
    };
    Mark::Go(root);
    OnObjectActiveChanged(root);
}

void Runtime::OnObjectActiveChanged(SceneObject& root) {
    if (root._dormant || !root._live) return;
    const bool parentActive = root._parent ? root._parent->_activeInHierarchy : true;
    const bool nowActive = root._activeSelf && parentActive && !root._destroyPending;
    // Nothing to do if the outcome is the same: switching on an object below an inactive parent
    // changes _activeSelf but runs no hooks.
    if (nowActive == root._activeInHierarchy) return;

    // First settle every flag of the subtree, then run the hooks in pre-order, so a hook
    // always sees the final activity of the whole subtree. The objects and behaviours are
    // taken as handles (a hook may destroy or add some) onto lists the runtime keeps: a
    // change from inside a hook takes the places after ours and gives them back.
    const std::size_t objectsFrom = _changedObjects.size();
    struct Walk {
        static void Go(SceneObject& o, bool active, std::vector<Ref<SceneObject>>& out) {
            bool target = active && o._activeSelf && !o._destroyPending;
            // The walk stops where the flag already fits. When a parent is switched on, a child
            // with _activeSelf false stays inactive, and nothing below it is visited or gets a
            // hook.
            if (target == o._activeInHierarchy) return;
            o._activeInHierarchy = target;
            out.emplace_back(&o);
            for (SceneObject* c : o._children) Go(*c, active && o._activeSelf, out);
        }
    };
    Walk::Go(root, parentActive, _changedObjects);
    const std::size_t objectsTo = _changedObjects.size();

    // Walks by index, not by iterator, because a nested change may append to the list and move its
    // storage.
    for (std::size_t k = objectsFrom; k < objectsTo; ++k) {
        SceneObject* o = _changedObjects[k].Get();
        if (!o) continue;
        const std::size_t behavioursFrom = _changedBehaviours.size();
        for (Behaviour* b : o->_behaviours) _changedBehaviours.emplace_back(b);
        const std::size_t behavioursTo = _changedBehaviours.size();
        for (std::size_t j = behavioursFrom; j < behavioursTo; ++j) {
            Behaviour* b = _changedBehaviours[j].Get();
            if (!b) continue;
            if (nowActive) {
                // Checked again because an earlier hook may have switched this object off in the
                // meantime.
                if (o->_activeInHierarchy) Activate(*b);
            } else {
                DisableHooks(*b);
                // Sequences stop when the object goes inactive, but not when just the behaviour is
                // disabled: OnBehaviourEnabledChanged calls DisableHooks alone.
                if (b->_startedSequences) _scheduler->StopAll(b->_id);
            }
        }
        _changedBehaviours.resize(behavioursFrom);
    }
    _changedObjects.resize(objectsFrom);
}

void Runtime::OnBehaviourEnabledChanged(Behaviour& b) {
    SceneObject& o = *b._object;
    if (o._dormant || !o._live || !o._activeInHierarchy) return;
    if (b._enabled) Activate(b);
    else DisableHooks(b);
}

void Runtime::Activate(Behaviour& b) {
    if (b._destroyPending) return;
    // OnCreated runs once, even for a behaviour that is disabled, when its object first becomes
    // active. The flag is set before the hook so that a nested Activate cannot run it a second
    // time.
    if (!b._created) {
        b._created = true;
        HookCaller::Guarded(b, "OnCreated", [&] { b.OnCreated(); });
    }
    // All conditions are read after OnCreated, which may have disabled the behaviour, switched its
    // object off or destroyed either.
    if (b._enabled && !b._enabledHookRan && b._object->_activeInHierarchy && !b._destroyPending) EnableHooks(b);
}

void Runtime::EnableHooks(Behaviour& b) {
    // Set before the hook, so that disabling from inside OnEnabled gets through DisableHooks,
    // which returns at once when this flag is false.
    b._enabledHookRan = true;
    HookCaller::Guarded(b, "OnEnabled", [&] { b.OnEnabled(); });
    if (!b._enabledHookRan) return;   // disabled again by its own hook
    if (!b._started) {
        // Keeps a behaviour switched off and on again before the pass from being queued twice.
        if (!b._startPending) {
            b._startPending = true;
            _pendingStarts.push_back(b._id);
        }
    } else {
        AddToDispatch(b);
    }
}

void Runtime::DisableHooks(Behaviour& b) {
    // Pairs the hooks: OnDisabled runs only after an OnEnabled, and a second call does nothing.
    // Callers can therefore use this on behaviours that are already disabled.
    if (!b._enabledHookRan) return;
    b._enabledHookRan = false;
    RemoveFromDispatch(b);
    HookCaller::Guarded(b, "OnDisabled", [&] { b.OnDisabled(); });
    b.EndConnections();   // what it subscribed to while enabled
}

void Runtime::AddToDispatch(Behaviour& b) {
    if (b._inFrameLists) return;
    b._inFrameLists = true;
    // Only types with the matching hook bit enter a list. _order stays as AddBehaviour set it, so
    // Remove can pass the same key as Add.
    if (b._type->hooks & kHookFrame) _frameList.Add(&b, b._order);
    if (b._type->hooks & kHookAfterFrame) _afterFrameList.Add(&b, b._order);
}

void Runtime::RemoveFromDispatch(Behaviour& b) {
    if (!b._inFrameLists) return;
    b._inFrameLists = false;
    if (b._type->hooks & kHookFrame) _frameList.Remove(&b, b._order);
    if (b._type->hooks & kHookAfterFrame) _afterFrameList.Remove(&b, b._order);
}

void Runtime::RunPendingStarts() {
    // Objects spawned by a before-first-frame hook get theirs in the same pass, before
    // any of them runs its first frame. The guard only stops runaway self-spawning.
    for (int round = 0; round < 64 && !_pendingStarts.empty(); ++round) {
        std::vector<Id> batch;
        // Taking the queue away first means starts queued by the hooks below form the next round
        // instead of changing this one.
        batch.swap(_pendingStarts);
        std::vector<Behaviour*> ready;
        ready.reserve(batch.size());
        for (Id id : batch)
            if (Behaviour* b = _handles.BehaviourAt(id)) {
                b->_startPending = false;
                // One disabled since it was queued drops out here; as _startPending is already
                // false, its next enable queues it again.
                if (!b->_started && b->_enabledHookRan && !b->_destroyPending) ready.push_back(b);
            }
        // Hooks run in creation order, not in the order in which the behaviours were enabled.
        std::sort(ready.begin(), ready.end(), [](const Behaviour* a, const Behaviour* c) { return a->_order < c->_order; });
        std::vector<Ref<Behaviour>> refs(ready.begin(), ready.end());
        for (const auto& r : refs) {
            Behaviour* b = r.Get();
            if (!b || b->_started || !b->_enabledHookRan) continue;
            b->_started = true;
            HookCaller::Guarded(*b, "OnBeforeFirstFrame", [&] { b->OnBeforeFirstFrame(); });
            // The hook may have disabled its own behaviour. If it was disabled and enabled again,
            // EnableHooks has added it already and this call changes nothing.
            if (b->_enabledHookRan && !b->_destroyPending) AddToDispatch(*b);
        }
        // The list keeps its room for the next starts when this round started none.
        if (_pendingStarts.empty()) {
            batch.clear();
            _pendingStarts.swap(batch);
        }
    }
}

void Runtime::Destroy(SceneObject* object) {
    if (!object || object->_destroyPending) return;
    if (object->_dormant) {
        Log::Warning("{} is part of a template and cannot be destroyed in play", object->_name);
        return;
    }
    struct Mark {
        static void Go(SceneObject& o) {
            o._destroyPending = true;
            for (Behaviour* b : o._behaviours) b->_destroyPending = true;
            if (o._hooks & kHookObjectChanged) o.TellChanged();
            for (SceneObject* c : o._children) Go(*c);
        }
    };
    // Behaviours keep running until the end of the frame; only finding skips them.
    _pendingDestroyObjects.push_back(object->_id);
    // The whole subtree is marked but just its root is queued, so a later Destroy of a child
    // returns early.
    Mark::Go(*object);
}

void Runtime::Destroy(Behaviour* behaviour) {
    if (!behaviour || behaviour->_destroyPending || behaviour->_object->_dormant) return;
    behaviour->_destroyPending = true;
    _pendingDestroyBehaviours.push_back(behaviour->_id);
}

void Runtime::ProcessDestroys() {
    for (int round = 0; round < 64 && (!_pendingDestroyObjects.empty() || !_pendingDestroyBehaviours.empty()); ++round) {
        std::vector<Id> objects, behaviours;
        // Destroy calls made by the hooks below land in the emptied queues and are handled in the
        // next round; whatever is left after 64 rounds waits for the next call.
        objects.swap(_pendingDestroyObjects);
        behaviours.swap(_pendingDestroyBehaviours);
        // Queued ids are looked up one by one, so a behaviour or object already freed along with
        // its owner is skipped.
        for (Id id : behaviours)
            if (Behaviour* b = _handles.BehaviourAt(id)) DestroyBehaviourNow(*b);
        for (Id id : objects)
            if (SceneObject* o = _handles.Object(id)) DestroyNow(*o);
    }
}

void Runtime::DestroyBehaviourNow(Behaviour& b) {
    DisableHooks(b);
    // Pairs with OnCreated: a behaviour whose object was never active gets neither hook.
    if (b._created) HookCaller::Guarded(b, "OnDestroyed", [&] { b.OnDestroyed(); });
    if (b._startedSequences) _scheduler->StopAll(b._id);
    SceneObject& o = *b._object;
    std::erase(o._behaviours, &b);
    o.BehavioursChanged();
    if (!o._dormant) {
        // The slot is set to null rather than erased, so the _listIndex of the others stays right
        // and a walk over the list is not shifted.
        _behaviours[b._listIndex] = nullptr;
        _behaviourHoles = true;
    }
    _handles.RemoveBehaviour(b._id);
    delete &b;
}

// Works in passes over the subtree: all are disabled, then all get OnDestroyed, then all are
// freed. Each hook can thus still reach the other objects of the subtree.
void Runtime::DestroyNow(SceneObject& root) {
    std::vector<SceneObject*> subtree;
    struct Collect {
        static void Go(SceneObject& o, std::vector<SceneObject*>& out) {
            out.push_back(&o);
            for (SceneObject* c : o._children) Go(*c, out);
        }
    };
    Collect::Go(root, subtree);
    for (SceneObject* o : subtree) {
        o->_activeInHierarchy = false;
        // Goes over a copy, since a hook may add a behaviour to the same object and change the
        // vector.
        for (Behaviour* b : std::vector<Behaviour*>(o->_behaviours)) DisableHooks(*b);
    }
    for (SceneObject* o : subtree)
        for (Behaviour* b : std::vector<Behaviour*>(o->_behaviours)) {
            if (b->_created) HookCaller::Guarded(*b, "OnDestroyed", [&] { b->OnDestroyed(); });
            // A behaviour that never started a sequence has none to stop (a pass over
            // every sequence for each of a projectile's parts, otherwise).
            if (b->_startedSequences) _scheduler->StopAll(b->_id);
        }
    // Objects that hooks attached to the subtree meanwhile go too.
    subtree.clear();
    Collect::Go(root, subtree);
    if (root._parent) std::erase(root._parent->_children, &root);
    root._parent = nullptr;
    // Collect lists parents before children, so going backwards frees children first. Only the
    // root had to be unlinked, as the other child lists vanish with their owners.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) FreeObject(*it);
}

// Runs no hooks and does not unlink the object from its parent; callers have done both where
// needed.
void Runtime::FreeObject(SceneObject* o) {
    for (Behaviour* b : o->_behaviours) {
        if (!o->_dormant) {
            _behaviours[b->_listIndex] = nullptr;
            _behaviourHoles = true;
        }
        _handles.RemoveBehaviour(b->_id);
        delete b;
    }
    o->_behaviours.clear();
    if (!o->_dormant) {
        _objects[o->_listIndex] = nullptr;
        _objectHoles = true;
        --_liveObjects;
        // Tells FindByPath that its cached roots may contain a freed object.
        ++_freedObjects;
    }
    _handles.RemoveObject(o->_id);
    delete o;
}

void Runtime::DestroyDormant(SceneObject* object) {
    // Live objects are refused because this path skips OnDisabled and OnDestroyed, which dormant
    // objects do not need.
    if (!object || !object->_dormant) return;
    std::vector<SceneObject*> subtree;
    struct Collect {
        static void Go(SceneObject& o, std::vector<SceneObject*>& out) {
            out.push_back(&o);
            for (SceneObject* c : o._children) Go(*c, out);
        }
    };
    Collect::Go(*object, subtree);
    if (object->_parent) std::erase(object->_parent->_children, object);
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) FreeObject(*it);
}

void Runtime::Compact() {
    if (_objectHoles) {
        // Keeps creation order and renumbers. [A, null, C] becomes [A, C] and C's index goes from
        // 2 to 1; without that, freeing C would write to the wrong slot.
        std::erase(_objects, nullptr);
        for (std::size_t i = 0; i < _objects.size(); ++i) _objects[i]->_listIndex = i;
        _objectHoles = false;
    }
    if (_behaviourHoles) {
        std::erase(_behaviours, nullptr);
        for (std::size_t i = 0; i < _behaviours.size(); ++i) _behaviours[i]->_listIndex = i;
        _behaviourHoles = false;
    }
}

SequenceHandle Runtime::StartSequence(Behaviour& owner, Sequence sequence) {
    // Lets deactivation and destruction skip StopAll for behaviours that never started a sequence.
    owner._startedSequences = true;
    return _scheduler->Start(owner, std::move(sequence));
}

// ---- finding -----------------------------------------------------------------------------

std::vector<SceneObject*> Runtime::FindAllWithTag(std::string_view tag, bool includeInactive) const {
    std::vector<SceneObject*> out;
    for (SceneObject* o : _objects)
        if (o && o->_live && !o->_destroyPending && o->_tag == tag && (includeInactive || o->_activeInHierarchy))
            out.push_back(o);
    return out;
}

SceneObject* Runtime::FindWithTag(std::string_view tag) const {
    for (SceneObject* o : _objects)
        if (o && o->_live && !o->_destroyPending && o->_activeInHierarchy && o->_tag == tag) return o;
    return nullptr;
}

std::vector<SceneObject*> Runtime::Roots(bool includePersistent) const {
    std::vector<SceneObject*> out;
    for (SceneObject* o : _objects)
        if (o && o->_live && !o->_parent && !o->_destroyPending && (includePersistent || !o->_persistent)) out.push_back(o);
    return out;
}

SceneObject* Runtime::FindByPath(std::string_view path, bool includeInactive) const {
    // "Canvas/HUD/RetryButton" gives the root name "Canvas" and the rest "HUD/RetryButton".
    // Without a slash the whole path is the root name and the rest is empty.
    std::size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // The root objects, in creation order, gathered again only after the hierarchy changed
    // or objects were freed (screens and bots look paths up every frame).
    if (_rootsHierarchy != SceneObject::HierarchyVersion() || _rootsFreed != _freedObjects) {
        _roots.clear();
        for (SceneObject* o : _objects)
            if (o && !o->_parent) _roots.push_back(o);
        _rootsHierarchy = SceneObject::HierarchyVersion();
        _rootsFreed = _freedObjects;
    }
    for (SceneObject* o : _roots) {
        // Checked on every lookup rather than when caching, because these states can change
        // without making the cached list stale.
        if (!o->_live || o->_destroyPending || o->_name != rootName) continue;
        if (!includeInactive && !o->_activeInHierarchy) continue;
        SceneObject* found = rest.empty() ? o : o->FindPath(rest);
        // If the rest of the path is not found here, the search goes on with the next root of the
        // same name.
        if (found && (includeInactive || found->_activeInHierarchy)) return found;
    }
    return nullptr;
}

// ---- scenes ------------------------------------------------------------------------------

bool Runtime::LoadScene(std::string_view name) {
    if (!_content->HasScene(name)) {
        Log::Error("Scene \"{}\" is not part of the content and cannot be loaded", name);
        SceneLoadRefused.Raise(std::string(name));
        return false;
    }
    return RequestLoad(std::string(name), _content->BuildIndexOf(name));
}

bool Runtime::LoadScene(int buildIndex) {
    const std::string* name = _content->SceneAtBuildIndex(buildIndex);
    if (!name) {
        Log::Error("There is no scene at build index {}", buildIndex);
        // An index has no name to report, so index 7 is raised as "#7".
        SceneLoadRefused.Raise("#" + std::to_string(buildIndex));
        return false;
    }
    return RequestLoad(*name, buildIndex);
}

bool Runtime::CanLoadScene(std::string_view name) { return _content->HasScene(name) && _content->ScenePrototype(name) != nullptr; }

bool Runtime::RequestLoad(const std::string& name, int buildIndex) {
    // Built now rather than when the load applies: a scene that cannot be built is refused
    // while its caller can still keep everything as it was.
    if (!_content->ScenePrototype(name)) {
        Log::Error("Scene \"{}\" failed to load; staying in \"{}\"", name, _activeScene.name);
        SceneLoadRefused.Raise(name);
        return false;
    }
    // A later request in the same frame replaces an earlier one.
    _pendingLoad = LoadRequest{name, buildIndex};
    return true;
}

void Runtime::ApplyPendingLoad() {
    if (!_pendingLoad) return;
    LoadRequest req = std::move(*_pendingLoad);
    // Cleared before the load is applied, so a LoadScene called by a hook of the new scene stays
    // pending instead of being wiped afterwards.
    _pendingLoad.reset();
    ApplySceneLoad(req.name, req.buildIndex);
}

void Runtime::ApplySceneLoad(const std::string& name, int buildIndex) {
    // Build (or fetch) the scene before touching the running one: a scene that fails to
    // load leaves the game in the scene it is in.
    SceneObject* prototype = _content->ScenePrototype(name);
    if (!prototype) {
        Log::Error("Scene \"{}\" failed to load; staying in \"{}\"", name, _activeScene.name);
        SceneLoadRefused.Raise(name);
        return;
    }
    // (1) hooks still pending for live objects (they may make themselves persistent)
    RunPendingStarts();
    // (2) everything that is not persistent goes
    for (SceneObject* o : Roots(false)) Destroy(o);
    ProcessDestroys();
    Compact();
    // (3) the new scene's objects, in file order, parents before children
    _activeScene = SceneInfo{name, buildIndex};
    _warnings.NewScene();
    _time.sceneLoadTime = _time.time;
    if (Transcript::Enabled()) Transcript::Record("scene", {{"name", name}, {"index", buildIndex}});
    // One cloner takes all roots, so that references from one root's tree into another's are
    // carried over to the copies.
    ObjectCloner cloner(*this, false);
    std::vector<SceneObject*> roots;
    for (SceneObject* child : std::vector<SceneObject*>(prototype->Children())) roots.push_back(cloner.Add(*child, nullptr));
    cloner.Finish();
    std::vector<Ref<SceneObject>> refs(roots.begin(), roots.end());
    for (const auto& r : refs)
        if (SceneObject* o = r.Get()) GoLive(*o);
    for (auto& s : _systems) s->OnSceneBuilt();
    // (4) the scene-loaded notification; (5) before-first-frame hooks come next frame
    SceneLoaded.Raise(_activeScene, SceneLoadMode::Single);
}

// ---- app events --------------------------------------------------------------------------

template <class F> void Runtime::ForEachActiveBehaviour(std::uint32_t hook, F&& f) {
    // Hooks may add behaviours to _behaviours, so the targets are gathered first. Ones added
    // meanwhile are not called, and ones disabled by an earlier hook are skipped.
    std::vector<Ref<Behaviour>> targets;
    for (Behaviour* b : _behaviours)
        if (b && b->_enabledHookRan && (b->_type->hooks & hook)) targets.emplace_back(b);
    for (const auto& r : targets)
        if (Behaviour* b = r.Get(); b && b->_enabledHookRan) f(*b);
}

void Runtime::SetFocus(bool hasFocus) {
    if (_hasFocus == hasFocus) return;
    _hasFocus = hasFocus;
    ForEachActiveBehaviour(kHookFocus, [&](Behaviour& b) {
        HookCaller::Guarded(b, "OnFocusChanged", [&] { b.OnFocusChanged(hasFocus); });
    });
}

void Runtime::SetAppPaused(bool paused) {
    // Keeps no state, unlike SetFocus: each call tells the hooks, even with the same value as
    // before.
    ForEachActiveBehaviour(kHookAppPause, [&](Behaviour& b) {
        HookCaller::Guarded(b, "OnAppPaused", [&] { b.OnAppPaused(paused); });
    });
}

void Runtime::Quit() {
    if (_quitRequested) return;
    ForEachActiveBehaviour(kHookAppQuit, [&](Behaviour& b) { HookCaller::Guarded(b, "OnAppQuit", [&] { b.OnAppQuit(); }); });
    // The frame in progress still runs to its end; RunFrames and RunFor test this flag before
    // starting another.
    _quitRequested = true;
}

} // namespace vz
