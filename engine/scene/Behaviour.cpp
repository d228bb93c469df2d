/*
 * Carries out what a behaviour asks for itself: enabling, timed sequences and guarded hook calls.
 * The behaviour holds the flags, while the runtime and its scheduler do the work, reached through
 * the owning object. HookCaller wraps each hook in a guard, so one that throws is logged and its
 * caller carries on.
 */
#include "engine/scene/Behaviour.h"

#include "engine/scene/Runtime.h"
#include "engine/time/Scheduler.h"
#include "platform/Log.h"

namespace vz {

Id IdOf(const Behaviour* p) { return p ? p->GetId() : Id{}; }

Behaviour::~Behaviour() = default;

void Behaviour::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // The flag is kept even without a live object, and Runtime::Activate reads it later; a
    // template's behaviour thus stores its state without running hooks.
    if (_object && !_object->IsDormant()) GetRuntime().OnBehaviourEnabledChanged(*this);
}

SequenceHandle Behaviour::Start(Sequence sequence) {
    // The checks run left to right, so a behaviour without an object stops at the first one and is
    // logged as "?". The caller gets an empty handle, which tests false.
    if (!_object || _object->IsDormant() || !_object->ActiveInHierarchy() || _destroyPending) {
        Log::Warning("A timed sequence cannot start on {}: its object is inactive", _object ? _object->Name() : "?");
        return {};
    }
    return GetRuntime().StartSequence(*this, std::move(sequence));
}

void Behaviour::Stop(SequenceHandle handle) {
    if (_object) GetRuntime().GetScheduler().Stop(handle);
}

void Behaviour::StopAllSequences() {
    if (_object) GetRuntime().GetScheduler().StopAll(_id);
}

void HookCaller::TriggerEnter(Behaviour& b, Collider& other) { Guarded(b, "OnTriggerEnter", [&] { b.OnTriggerEnter(other); }); }
void HookCaller::TriggerExit(Behaviour& b, Collider& other) { Guarded(b, "OnTriggerExit", [&] { b.OnTriggerExit(other); }); }
void HookCaller::TriggerEnter2D(Behaviour& b, Collider2D& other) {
    Guarded(b, "OnTriggerEnter2D", [&] { b.OnTriggerEnter2D(other); });
}
void HookCaller::TriggerExit2D(Behaviour& b, Collider2D& other) {
    Guarded(b, "OnTriggerExit2D", [&] { b.OnTriggerExit2D(other); });
}
void HookCaller::AfterAnimation(Behaviour& b, const RootMotion& motion) {
    Guarded(b, "OnAfterAnimation", [&] { b.OnAfterAnimation(motion); });
}

void HookCaller::Report(Behaviour& b, const char* hook, const char* what) {
    Log::Error("{}.{} on {} failed: {}", b.Type().name, hook, b.Object().Name(), what);
}

} // namespace vz
