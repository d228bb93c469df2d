#pragma once
// Methods that data may call by name — animation events and button bindings — with no
// argument or one int, float or string.
#include "engine/core/Ref.h"

#include <string>

namespace vz {

class TypeInfo;

enum class ArgKind { None, Int, Float, String };

struct MethodArg {
    ArgKind kind = ArgKind::None;
    int i = 0;
    float f = 0.f;
    std::string s;
    static MethodArg None() { return {}; }
    static MethodArg Int(int v) { MethodArg a; a.kind = ArgKind::Int; a.i = v; return a; }
    static MethodArg Float(float v) { MethodArg a; a.kind = ArgKind::Float; a.f = v; return a; }
    static MethodArg String(std::string v) { MethodArg a; a.kind = ArgKind::String; a.s = std::move(v); return a; }
};

class MethodBase {
public:
    MethodBase(std::string name, ArgKind kind) : _name(std::move(name)), _kind(kind) {}
    virtual ~MethodBase() = default;
    const std::string& Name() const { return _name; }
    ArgKind Kind() const { return _kind; }
    // `self` already points at the declaring class.
    virtual void Invoke(void* self, const MethodArg& arg) const = 0;
private:
    std::string _name;
    ArgKind _kind;
};

// A bound call from data: a behaviour, one of its methods, and the argument.
struct MethodBinding {
    Ref<Behaviour> target;
    const MethodBase* method = nullptr;
    const TypeInfo* owner = nullptr;      // the type that declares the method
    MethodArg arg;

    // Calls the method when the target still exists; false when it does not.
    bool Invoke() const;
};

// Calls `methodName` on every behaviour of `object` whose type declares it (animation
// events). Returns how many were called.
int InvokeByName(SceneObject& object, std::string_view methodName, const MethodArg& arg = {});

} // namespace vz
