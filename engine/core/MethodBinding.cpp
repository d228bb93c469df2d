#include "engine/core/MethodBinding.h"

#include "engine/scene/Behaviour.h"

namespace vz {

bool MethodBinding::Invoke() const {
    Behaviour* b = target.Get();
    if (!b || !method || !owner) return false;
    void* self = owner->fromBehaviour(b);
    HookCaller::Guarded(*b, method->Name().c_str(), [&] { method->Invoke(self, arg); });
    return true;
}

int InvokeByName(SceneObject& object, std::string_view methodName, const MethodArg& arg) {
    int called = 0;
    std::vector<Ref<Behaviour>> targets(object.Behaviours().begin(), object.Behaviours().end());
    for (const auto& r : targets) {
        Behaviour* b = r.Get();
        if (!b) continue;
        const TypeInfo* owner = nullptr;
        const MethodBase* m = b->Type().FindMethod(methodName, &owner);
        if (!m) continue;
        MethodArg a = arg;
        if (m->Kind() != arg.kind) {
            // A number reaches a method that takes an int or a float alike; data that
            // passes nothing to a method that wants a value passes its default.
            if (arg.kind == ArgKind::Int && m->Kind() == ArgKind::Float) a.f = static_cast<float>(arg.i);
            if (arg.kind == ArgKind::Float && m->Kind() == ArgKind::Int) a.i = static_cast<int>(arg.f);
            a.kind = m->Kind();
        }
        void* self = owner->fromBehaviour(b);
        HookCaller::Guarded(*b, m->Name().c_str(), [&] { m->Invoke(self, a); });
        ++called;
    }
    return called;
}

} // namespace vz
