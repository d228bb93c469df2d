/*
 * Reads designer data into C++ values and reports what does not fit to the DataContext. Vectors,
 * rotations and colours given as numbers go through ReadFloats, which checks each one with
 * ReadNumber; method bindings go through ReadObjectRef and PickComponent. A reader gives up on its
 * value at the first error, except ReadRecordFields, which goes on to the next field so that one
 * pass can report several.
 */
#include "engine/core/Schema.h"

#include "engine/content/Asset.h"
#include "engine/scene/Behaviour.h"

#include <cmath>

namespace vz {

bool ReadNumber(const DataValue& v, DataContext& ctx, double& out) {
    if (!v.IsNumber()) {
        ctx.Error(std::string("expected a number, found ") + DataValue::KindName(v.GetKind()));
        return false;
    }
    // The value is stored before the finite test, so after a failure it may be infinite or NaN.
    // Callers read into a local and copy it only on success.
    out = v.AsFloat();
    if (!std::isfinite(out)) {
        ctx.Error("expected a finite number");
        return false;
    }
    return true;
}

// `out` must point at `count` floats in a row, and count may be at most 4, the number of axis
// names. An array needs exactly `count` numbers, while an object may name just some: {"y": 2} sets
// out[1] and leaves the others as they were.
bool ReadFloats(const DataValue& v, DataContext& ctx, float* out, int count, const char* what) {
    static const char* const kAxes[] = {"x", "y", "z", "w"};
    if (v.IsArray()) {
        if (static_cast<int>(v.Items().size()) != count) {
            ctx.Error(std::string("a ") + what + " has " + std::to_string(count) + " numbers");
            return false;
        }
        for (int i = 0; i < count; ++i) {
            double d = 0;
            auto s = ctx.Push(static_cast<std::size_t>(i));
            if (!ReadNumber(v.Items()[static_cast<std::size_t>(i)], ctx, d)) return false;
            out[i] = static_cast<float>(d);
        }
        return true;
    }
    if (v.IsObject()) {
        // Keys are checked before anything is written, so a "w" given to a 3D vector fails with
        // `out` unchanged.
        for (const auto& [k, _] : v.Members()) {
            bool known = false;
            for (int i = 0; i < count; ++i) known |= k == kAxes[i];
            if (!known) {
                ctx.Error(std::string("unknown component \"") + k + "\" of a " + what);
                return false;
            }
        }
        for (int i = 0; i < count; ++i)
            if (const DataValue* c = v.Find(kAxes[i])) {
                double d = 0;
                auto s = ctx.Push(kAxes[i]);
                if (!ReadNumber(*c, ctx, d)) return false;
                out[i] = static_cast<float>(d);
            }
        return true;
    }
    ctx.Error(std::string("expected a ") + what + " (an array of " + std::to_string(count) + " numbers)");
    return false;
}

bool ReadQuat(const DataValue& v, DataContext& ctx, Quat& out) {
    // Three numbers are Euler degrees; four are a quaternion x, y, z, w.
    if (v.IsArray() && v.Items().size() == 3) {
        Vec3 e{};
        if (!ReadFloats(v, ctx, &e.x, 3, "rotation")) return false;
        out = EulerToQuat(e);
        return true;
    }
    if (v.IsArray() && v.Items().size() == 4) {
        float q[4];
        if (!ReadFloats(v, ctx, q, 4, "quaternion")) return false;
        // The constructor takes w first, while the data lists it last.
        Quat r(q[3], q[0], q[1], q[2]);
        float len = glm::length(r);
        // The division below needs a length above zero. Data need not be normalised: [0, 0, 0, 2]
        // has length 2 and becomes w = 1, the identity.
        if (!(len > 1e-6f)) {
            ctx.Error("a quaternion of length 0 is no rotation");
            return false;
        }
        out = r / len;
        return true;
    }
    // The value under "euler" may itself be an object, so {"euler": {"y": 90}} turns 90 degrees
    // about y, with the absent axes at 0.
    if (v.IsObject() && v.Find("euler")) {
        auto s = ctx.Push("euler");
        Vec3 e{};
        if (!ReadFloats(*v.Find("euler"), ctx, &e.x, 3, "rotation")) return false;
        out = EulerToQuat(e);
        return true;
    }
    ctx.Error("expected a rotation: [x, y, z] Euler degrees or [x, y, z, w]");
    return false;
}

bool ReadColor(const DataValue& v, DataContext& ctx, Color& out) {
    if (v.IsString()) {
        auto c = Color::FromHex(v.AsString());
        if (!c) {
            ctx.Error("expected a colour \"#rrggbb\" or \"#rrggbbaa\", found \"" + v.AsString() + "\"");
            return false;
        }
        out = *c;
        return true;
    }
    if (v.IsArray() && (v.Items().size() == 3 || v.Items().size() == 4)) {
        // Three numbers leave the fourth at 1, so the alpha is opaque unless given.
        float c[4] = {1, 1, 1, 1};
        if (!ReadFloats(v, ctx, c, static_cast<int>(v.Items().size()), "colour")) return false;
        out = Color{c[0], c[1], c[2], c[3]};
        return true;
    }
    ctx.Error("expected a colour");
    return false;
}

bool ReadEnum(const DataValue& v, DataContext& ctx, const EnumNames& names, int& out) {
    if (v.IsString()) {
        auto i = names.Parse(v.AsString());
        if (!i) {
            ctx.Error("unknown enumeration member \"" + v.AsString() + "\"");
            return false;
        }
        out = *i;
        return true;
    }
    if (v.IsInt()) {
        std::int64_t i = v.AsInt();
        // The range is tested on the 64-bit value, before the cast to int could cut a large number
        // down to a valid one. With three members, 0 to 2 pass and 3 is refused.
        if (i < 0 || i >= names.Count()) {
            ctx.Error("enumeration value " + std::to_string(i) + " is out of range");
            return false;
        }
        out = static_cast<int>(i);
        return true;
    }
    ctx.Error("expected an enumeration member name or number");
    return false;
}

// Null in the data is a success with `out` null, so a caller must look at both the result and
// `out` to tell a cleared reference from a failed one. `componentType` is handed on to the
// resolver; callers that want just the object pass null.
bool ReadObjectRef(const DataValue& v, DataContext& ctx, SceneObject*& out, std::string_view* componentType) {
    if (v.IsNull()) {
        out = nullptr;
        return true;
    }
    if (!v.IsString() || v.AsString().empty()) {
        ctx.Error("expected a reference to an object of this file");
        return false;
    }
    out = ctx.ResolveObject(v.AsString(), componentType);
    return out != nullptr;
}

// Returns the first behaviour, in the object's own order, that passes both tests. With an empty
// `typeName` only `accepts` decides, and `wanted` then serves as the type name in the error.
Behaviour* PickComponent(SceneObject& object, std::string_view typeName, bool (*accepts)(Behaviour*), DataContext& ctx,
                         std::string_view wanted) {
    const TypeInfo* named = nullptr;
    if (!typeName.empty()) {
        named = TypeRegistry::Instance().Find(typeName);
        if (!named) {
            ctx.Error("unknown behaviour type \"" + std::string(typeName) + "\"");
            return nullptr;
        }
    }
    for (Behaviour* b : object.Behaviours())
        if ((!named || b->Type().IsA(*named)) && accepts(b)) return b;
    ctx.Error("\"" + object.Name() + "\" has no " + std::string(named ? named->name : std::string(wanted)));
    return nullptr;
}

// Each step needs the one before: the object gives the component, its type gives the method, and
// the method's kind decides what "arg" must be. Results stay in locals until the end, so a failure
// leaves `out` as it was.
bool ReadMethodBinding(const DataValue& v, DataContext& ctx, MethodBinding& out) {
    if (v.IsNull()) {
        out = {};
        return true;
    }
    if (!v.IsObject()) {
        ctx.Error("expected a method binding {\"object\", \"component\", \"method\", \"arg\"}");
        return false;
    }
    for (const auto& [k, _] : v.Members())
        if (k != "object" && k != "component" && k != "method" && k != "arg") {
            ctx.Error("unknown key \"" + k + "\" in a method binding");
            return false;
        }
    const DataValue* obj = v.Find("object");
    const DataValue* comp = v.Find("component");
    const DataValue* method = v.Find("method");
    if (!obj || !obj->IsString() || !comp || !comp->IsString() || !method || !method->IsString()) {
        ctx.Error("a method binding names \"object\", \"component\" and \"method\"");
        return false;
    }
    SceneObject* o = nullptr;
    {
        auto s = ctx.Push("object");
        if (!ReadObjectRef(*obj, ctx, o, nullptr) || !o) return false;
    }
    Behaviour* b = nullptr;
    {
        auto s = ctx.Push("component");
        b = PickComponent(*o, comp->AsString(), [](Behaviour*) { return true; }, ctx, comp->AsString());
        if (!b) return false;
    }
    auto s = ctx.Push("method");
    const TypeInfo* owner = nullptr;
    // `owner` may be a base of b's type. MethodBinding::Invoke needs it to cast the behaviour to
    // the class the method was registered for.
    const MethodBase* m = b->Type().FindMethod(method->AsString(), &owner);
    if (!m) {
        ctx.Error(b->Type().name + " has no method \"" + method->AsString() + "\" that data may call");
        return false;
    }
    MethodArg arg;
    const DataValue* a = v.Find("arg");
    switch (m->Kind()) {
    case ArgKind::None:
        if (a && !a->IsNull()) {
            ctx.Error(m->Name() + " takes no argument");
            return false;
        }
        break;
    case ArgKind::Int:
        if (!a || !a->IsInt()) {
            ctx.Error(m->Name() + " takes an integer \"arg\"");
            return false;
        }
        arg = MethodArg::Int(static_cast<int>(a->AsInt()));
        break;
    case ArgKind::Float:
        // Any number will do here, so 3 suits a float method, whereas an int method insists on an
        // integer.
        if (!a || !a->IsNumber()) {
            ctx.Error(m->Name() + " takes a number \"arg\"");
            return false;
        }
        arg = MethodArg::Float(static_cast<float>(a->AsFloat()));
        break;
    case ArgKind::String:
        if (!a || !a->IsString()) {
            ctx.Error(m->Name() + " takes a text \"arg\"");
            return false;
        }
        arg = MethodArg::String(a->AsString());
        break;
    }
    out.target = Ref<Behaviour>(b);
    out.method = m;
    out.owner = owner;
    out.arg = std::move(arg);
    return true;
}

bool AssetIs(Asset* asset, bool (*accepts)(Asset*)) { return asset && accepts(asset); }

// Fields that the data does not mention keep their values, so defaults set in the class survive.
// Fields read before or after a bad one stay written even though the result is false.
bool ReadRecordFields(void* self, const DataValue& v, DataContext& ctx, std::string_view typeName,
                      const FieldBase* (*find)(std::string_view)) {
    if (!v.IsObject()) {
        ctx.Error("expected an object of " + std::string(typeName) + " fields");
        return false;
    }
    bool ok = true;
    for (const auto& [key, value] : v.Members()) {
        const FieldBase* f = find(key);
        if (!f) {
            auto s = ctx.Push(key);
            ctx.Error("unknown field \"" + key + "\" on " + std::string(typeName));
            ok = false;
            continue;
        }
        // Read stands on the left so that it still runs once `ok` is false; the other way round,
        // && would skip the remaining fields.
        ok = f->Read(self, value, ctx) && ok;
    }
    return ok;
}

} // namespace vz
