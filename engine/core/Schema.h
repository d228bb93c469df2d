/*
 * Maps C++ member types to code that reads them from data and fixes their references after a copy.
 * Describe calls Field and Method on a Schema, which wraps each member pointer in a MemberField or
 * MemberMethod and appends it to lists owned elsewhere. Reading then goes from the type-erased
 * FieldBase through MemberField to the FieldCodec of the member's type, and vectors and records
 * pass on to the codecs of their parts. Copying takes the same path, with Remap as the last step
 * for types that can hold references.
 */
#pragma once
// Declaring a type's designer data, once, next to the class:
//
//     static void Describe(vz::Schema<TrapSpear>& s) {
//         s.Field("_moveSpeed", &TrapSpear::_moveSpeed)
//          .Field("_spearDownAnimator", &TrapSpear::_spearDownAnimator)
//          .Method("OnAnimEventHit", &TrapSpear::OnAnimEventHit);
//     }
//
// Each field's C++ type picks its codec: how it is read from data and how references in
// it follow a copy of the subtree. Plain records (designer structs) declare Describe the
// same way and are read from data objects.
#include "engine/core/Color.h"
#include "engine/core/DataContext.h"
#include "engine/core/DataRefs.h"
#include "engine/core/DataValue.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/MethodBinding.h"
#include "engine/core/Ref.h"

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace vz {

class Behaviour;
class Asset;
template <class C> class Schema;

// Lets fields of different types sit in one list. The void pointers carry no type check: they must
// point at the class the schema was built for, not at a base or subclass at another address.
class FieldBase {
public:
    explicit FieldBase(std::string name) : _name(std::move(name)) {}
    virtual ~FieldBase() = default;
    const std::string& Name() const { return _name; }
    // `self` points at the declaring class. Returns false after recording an error.
    virtual bool Read(void* self, const DataValue& value, DataContext& ctx) const = 0;
    // Copies the field from `src` to `dst`; references into the copied subtree follow `map`.
    virtual void Copy(void* dst, const void* src, const CloneMap& map) const = 0;
private:
    std::string _name;
};

// The general template has no body, so a field whose type has no codec fails to compile instead of
// being skipped at run time.
template <class T> struct FieldCodec;   // specialised below

// ---- codec building blocks --------------------------------------------------------------

template <class T> concept Record = requires(Schema<T>& s) { T::Describe(s); } &&
    !std::is_base_of_v<Behaviour, T> && !std::is_base_of_v<Asset, T>;

// The static Catalog string of such a type says which catalog its names are looked up in.
template <class T> concept Catalogued = requires { { T::Catalog } -> std::convertible_to<std::string_view>; };

// False lets a copy skip the remapping step altogether.
template <class T> inline constexpr bool kHasRefs = FieldCodec<T>::kHasRefs;

bool ReadNumber(const DataValue& v, DataContext& ctx, double& out);
bool ReadFloats(const DataValue& v, DataContext& ctx, float* out, int count, const char* what);
bool ReadQuat(const DataValue& v, DataContext& ctx, Quat& out);
bool ReadColor(const DataValue& v, DataContext& ctx, Color& out);
bool ReadEnum(const DataValue& v, DataContext& ctx, const EnumNames& names, int& out);
bool ReadObjectRef(const DataValue& v, DataContext& ctx, SceneObject*& out, std::string_view* componentType);
bool ReadMethodBinding(const DataValue& v, DataContext& ctx, MethodBinding& out);
Behaviour* PickComponent(SceneObject& object, std::string_view typeName, bool (*accepts)(Behaviour*), DataContext& ctx,
                         std::string_view wanted);
bool AssetIs(Asset* asset, bool (*accepts)(Asset*));

template <> struct FieldCodec<bool> {
    static constexpr bool kHasRefs = false;
    static bool Read(bool& out, const DataValue& v, DataContext& ctx) {
        if (v.IsBool()) { out = v.AsBool(); return true; }
        // The integers 0 and 1 also count as bools; 2 or a text is an error.
        if (v.IsInt() && (v.AsInt() == 0 || v.AsInt() == 1)) { out = v.AsInt() == 1; return true; }
        ctx.Error(std::string("expected a bool, found ") + DataValue::KindName(v.GetKind()));
        return false;
    }
    static void Remap(bool&, const CloneMap&) {}
};

template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
struct FieldCodec<T> {
    static constexpr bool kHasRefs = false;
    // Range and wholeness are tested on a double, so 3.0 is fine for an integer field but 2.5 is
    // not. For an 8-bit unsigned field 255 passes, while 256 and -1 are refused before the cast
    // could wrap them.
    static bool Read(T& out, const DataValue& v, DataContext& ctx) {
        double d = 0;
        if (!ReadNumber(v, ctx, d)) return false;
        if (d != std::floor(d) || d < static_cast<double>(std::numeric_limits<T>::min()) ||
            d > static_cast<double>(std::numeric_limits<T>::max())) {
            ctx.Error("expected an integer in range");
            return false;
        }
        // An integer in the data is taken directly, because a double cannot hold each whole number
        // above 2^53 exactly.
        out = v.IsInt() ? static_cast<T>(v.AsInt()) : static_cast<T>(d);
        return true;
    }
    static void Remap(T&, const CloneMap&) {}
};

template <class T>
    requires std::is_floating_point_v<T>
struct FieldCodec<T> {
    static constexpr bool kHasRefs = false;
    static bool Read(T& out, const DataValue& v, DataContext& ctx) {
        double d = 0;
        if (!ReadNumber(v, ctx, d)) return false;
        out = static_cast<T>(d);
        return true;
    }
    static void Remap(T&, const CloneMap&) {}
};

template <> struct FieldCodec<std::string> {
    static constexpr bool kHasRefs = false;
    static bool Read(std::string& out, const DataValue& v, DataContext& ctx) {
        if (!v.IsString()) { ctx.Error(std::string("expected a string, found ") + DataValue::KindName(v.GetKind())); return false; }
        out = v.AsString();
        return true;
    }
    static void Remap(std::string&, const CloneMap&) {}
};

template <NamedEnum E> struct FieldCodec<E> {
    static constexpr bool kHasRefs = false;
    // Goes through a local int so that `out` never holds a number that is not a listed member when
    // reading fails.
    static bool Read(E& out, const DataValue& v, DataContext& ctx) {
        int i = 0;
        if (!ReadEnum(v, ctx, EnumInfo<E>(), i)) return false;
        out = static_cast<E>(i);
        return true;
    }
    static void Remap(E&, const CloneMap&) {}
};

template <> struct FieldCodec<Vec2> {
    static constexpr bool kHasRefs = false;
    // ReadFloats writes through a pointer to x, so x and y must lie side by side in memory, in
    // that order. The 3D and 4D vectors below rely on the same layout.
    static bool Read(Vec2& out, const DataValue& v, DataContext& ctx) { return ReadFloats(v, ctx, &out.x, 2, "2D vector"); }
    static void Remap(Vec2&, const CloneMap&) {}
};
template <> struct FieldCodec<Vec3> {
    static constexpr bool kHasRefs = false;
    static bool Read(Vec3& out, const DataValue& v, DataContext& ctx) { return ReadFloats(v, ctx, &out.x, 3, "3D vector"); }
    static void Remap(Vec3&, const CloneMap&) {}
};
template <> struct FieldCodec<Vec4> {
    static constexpr bool kHasRefs = false;
    static bool Read(Vec4& out, const DataValue& v, DataContext& ctx) { return ReadFloats(v, ctx, &out.x, 4, "4D vector"); }
    static void Remap(Vec4&, const CloneMap&) {}
};
template <> struct FieldCodec<Quat> {
    static constexpr bool kHasRefs = false;
    static bool Read(Quat& out, const DataValue& v, DataContext& ctx) { return ReadQuat(v, ctx, out); }
    static void Remap(Quat&, const CloneMap&) {}
};
template <> struct FieldCodec<Color> {
    static constexpr bool kHasRefs = false;
    static bool Read(Color& out, const DataValue& v, DataContext& ctx) { return ReadColor(v, ctx, out); }
    static void Remap(Color&, const CloneMap&) {}
};

// An array in the data replaces the whole list; it is not merged with the old elements. If one
// element is bad, the rest are still read to report their errors, but the field keeps its old
// list.
template <class T> struct FieldCodec<std::vector<T>> {
    static constexpr bool kHasRefs = FieldCodec<T>::kHasRefs;
    static bool Read(std::vector<T>& out, const DataValue& v, DataContext& ctx) {
        if (!v.IsArray()) { ctx.Error(std::string("expected an array, found ") + DataValue::KindName(v.GetKind())); return false; }
        std::vector<T> items(v.Items().size());
        bool ok = true;
        for (std::size_t i = 0; i < items.size(); ++i) {
            auto scope = ctx.Push(i);
            // The codec needs a real T to write to. A vector of bool packs its elements and cannot
            // give a plain reference to one, so the value is read apart and then moved in.
            T item{};
            if (FieldCodec<T>::Read(item, v.Items()[i], ctx)) items[i] = std::move(item);
            else ok = false;
        }
        if (ok) out = std::move(items);
        return ok;
    }
    static void Remap(std::vector<T>& items, const CloneMap& map) {
        // Dropping the loop at compile time also keeps a vector of bool compiling, as its packed
        // elements cannot bind to auto&.
        if constexpr (kHasRefs)
            for (auto& item : items) FieldCodec<T>::Remap(item, map);
    }
};

template <> struct FieldCodec<ObjectRef> {
    static constexpr bool kHasRefs = true;
    static bool Read(ObjectRef& out, const DataValue& v, DataContext& ctx) {
        SceneObject* o = nullptr;
        if (!ReadObjectRef(v, ctx, o, nullptr)) return false;
        out = ObjectRef(o);
        return true;
    }
    // Works on the raw id and does not resolve the handle, so the map alone decides where the
    // reference leads after a copy.
    static void Remap(ObjectRef& r, const CloneMap& map) { r = ObjectRef::FromRawId(map.MapObject(r.RawId())); }
};

template <class T>
    requires std::is_base_of_v<Behaviour, T>
struct FieldCodec<Ref<T>> {
    // T must be a complete type wherever such a field is registered, since both the base test and
    // dynamic_cast need its definition.
    static constexpr bool kHasRefs = true;
    static bool Read(Ref<T>& out, const DataValue& v, DataContext& ctx) {
        SceneObject* o = nullptr;
        std::string_view typeName;
        if (!ReadObjectRef(v, ctx, o, &typeName)) return false;
        // A null in the data clears the reference; without this test the null object would be
        // dereferenced below.
        if (!o) { out = nullptr; return true; }
        // If the reference names no component type, the first behaviour on the object that is a T
        // is taken, so an object with two of them gives the earlier one. If it names one, that
        // behaviour must still be a T.
        Behaviour* b = PickComponent(*o, typeName, [](Behaviour* c) { return dynamic_cast<T*>(c) != nullptr; }, ctx,
                                     T::TypeName);
        if (!b) return false;
        // The static_cast is sound because the predicate above has already proved the type with
        // dynamic_cast.
        out = Ref<T>(static_cast<T*>(b));
        return true;
    }
    static void Remap(Ref<T>& r, const CloneMap& map) { r = Ref<T>::FromRawId(map.MapBehaviour(r.RawId())); }
};

template <> struct FieldCodec<TemplateRef> {
    static constexpr bool kHasRefs = false;   // templates are never part of a copied subtree
    static bool Read(TemplateRef& out, const DataValue& v, DataContext& ctx) {
        if (v.IsNull()) { out = {}; return true; }
        if (!v.IsString()) { ctx.Error("expected a template name"); return false; }
        SceneObject* root = ctx.ResolveTemplate(v.AsString());
        if (!root) return false;
        // Name and root are set together, after the template has been found, so a failed read
        // leaves the old pair intact.
        out.name = v.AsString();
        out.root = ObjectRef(root);
        return true;
    }
    static void Remap(TemplateRef&, const CloneMap&) {}
};

template <class T> struct FieldCodec<AssetRef<T>> {
    static constexpr bool kHasRefs = false;
    static bool Read(AssetRef<T>& out, const DataValue& v, DataContext& ctx) {
        if (v.IsNull()) { out = {}; return true; }
        if (!v.IsString()) { ctx.Error("expected a configuration asset name"); return false; }
        Asset* a = ctx.ResolveAsset(v.AsString());
        if (!a) return false;
        // The resolver finds assets by name alone and returns the common base, so the type has to
        // be checked here before the pointer is stored.
        T* t = dynamic_cast<T*>(a);
        if (!t) { ctx.Error("asset \"" + v.AsString() + "\" is not a " + std::string(T::TypeName)); return false; }
        out.ptr = t;
        return true;
    }
    static void Remap(AssetRef<T>&, const CloneMap&) {}
};

template <Catalogued E> struct FieldCodec<CatalogRef<E>> {
    static constexpr bool kHasRefs = false;
    static bool Read(CatalogRef<E>& out, const DataValue& v, DataContext& ctx) {
        if (v.IsNull()) { out = {}; return true; }
        if (!v.IsString()) { ctx.Error("expected a " + std::string(E::Catalog) + " name"); return false; }
        const void* entry = ctx.ResolveCatalog(E::Catalog, v.AsString());
        if (!entry) return false;
        out.name = v.AsString();
        // A cast from void* checks nothing: entries kept under E::Catalog must really be of type
        // E.
        out.entry = static_cast<const E*>(entry);
        return true;
    }
    static void Remap(CatalogRef<E>&, const CloneMap&) {}
};

template <> struct FieldCodec<MethodBinding> {
    static constexpr bool kHasRefs = true;
    static bool Read(MethodBinding& out, const DataValue& v, DataContext& ctx) { return ReadMethodBinding(v, ctx, out); }
    // Only the target changes in a copy. `method` and `owner` describe the type, not the instance,
    // so they hold for the copied behaviour as well.
    static void Remap(MethodBinding& b, const CloneMap& map) {
        b.target = Ref<Behaviour>::FromRawId(map.MapBehaviour(b.target.RawId()));
    }
};

// ---- schemas -----------------------------------------------------------------------------

template <class C, class M> class MemberField final : public FieldBase {
public:
    MemberField(std::string name, M C::*ptr) : FieldBase(std::move(name)), _ptr(ptr) {}
    bool Read(void* self, const DataValue& value, DataContext& ctx) const override {
        // Adds the field's name to the context for the length of the read, so an error deeper down
        // can be traced to this field.
        auto scope = ctx.Push(Name());
        return FieldCodec<M>::Read(static_cast<C*>(self)->*_ptr, value, ctx);
    }
    void Copy(void* dst, const void* src, const CloneMap& map) const override {
        M& d = static_cast<C*>(dst)->*_ptr;
        // The plain assignment comes first, so `d` briefly points at the source's targets; Remap
        // then redirects it in place. The source itself is const and stays as it was.
        d = static_cast<const C*>(src)->*_ptr;
        if constexpr (FieldCodec<M>::kHasRefs) FieldCodec<M>::Remap(d, map);
    }
private:
    M C::*_ptr;
};

// One specialisation follows for each signature that data can call. Each passes its own ArgKind to
// the base, and that kind tells callers which member of MethodArg will be read.
template <class C, class Sig> class MemberMethod;
template <class C> class MemberMethod<C, void (C::*)()> final : public MethodBase {
public:
    MemberMethod(std::string n, void (C::*p)()) : MethodBase(std::move(n), ArgKind::None), _p(p) {}
    // `self` must come from the owner's fromBehaviour, which yields the C* this cast expects.
    void Invoke(void* self, const MethodArg&) const override { (static_cast<C*>(self)->*_p)(); }
private:
    void (C::*_p)();
};
template <class C> class MemberMethod<C, void (C::*)(int)> final : public MethodBase {
public:
    MemberMethod(std::string n, void (C::*p)(int)) : MethodBase(std::move(n), ArgKind::Int), _p(p) {}
    // Reads `i` without looking at the kind of the argument, so the caller has to convert first.
    // InvokeByName does so: a Float 2.7 meant for an int method arrives with i = 2.
    void Invoke(void* self, const MethodArg& a) const override { (static_cast<C*>(self)->*_p)(a.i); }
private:
    void (C::*_p)(int);
};
template <class C> class MemberMethod<C, void (C::*)(float)> final : public MethodBase {
public:
    MemberMethod(std::string n, void (C::*p)(float)) : MethodBase(std::move(n), ArgKind::Float), _p(p) {}
    void Invoke(void* self, const MethodArg& a) const override { (static_cast<C*>(self)->*_p)(a.f); }
private:
    void (C::*_p)(float);
};
template <class C> class MemberMethod<C, void (C::*)(const std::string&)> final : public MethodBase {
public:
    MemberMethod(std::string n, void (C::*p)(const std::string&)) : MethodBase(std::move(n), ArgKind::String), _p(p) {}
    // The method gets a reference to the string inside the argument, so it must copy the text if
    // it wants to keep it after the call.
    void Invoke(void* self, const MethodArg& a) const override { (static_cast<C*>(self)->*_p)(a.s); }
private:
    void (C::*_p)(const std::string&);
};

// A short-lived builder: it owns nothing and appends to the two lists it was given, which must
// outlive it. Each call returns the schema itself so that declarations can be chained.
template <class C> class Schema {
public:
    Schema(std::vector<std::unique_ptr<FieldBase>>& fields, std::vector<std::unique_ptr<MethodBase>>& methods)
        : _fields(fields), _methods(methods) {}

    template <class M, class Owner>
        requires std::is_base_of_v<Owner, C>
    Schema& Field(std::string name, M Owner::*member) {
        // A pointer to an inherited member has the type of the base that declares it. Casting it
        // to a member of C lets the field work on the same `self` as the others; a member `_x` of
        // a base can thus be listed in the schema of its subclass.
        _fields.push_back(std::make_unique<MemberField<C, M>>(std::move(name), static_cast<M C::*>(member)));
        return *this;
    }
    // The parameter list of the member function picks among the four overloads. A method that
    // returns a value, is const or takes another parameter matches none of them and does not
    // compile.
    template <class Owner>
        requires std::is_base_of_v<Owner, C>
    Schema& Method(std::string name, void (Owner::*m)()) {
        _methods.push_back(std::make_unique<MemberMethod<C, void (C::*)()>>(std::move(name), static_cast<void (C::*)()>(m)));
        return *this;
    }
    template <class Owner>
        requires std::is_base_of_v<Owner, C>
    Schema& Method(std::string name, void (Owner::*m)(int)) {
        _methods.push_back(std::make_unique<MemberMethod<C, void (C::*)(int)>>(std::move(name), static_cast<void (C::*)(int)>(m)));
        return *this;
    }
    template <class Owner>
        requires std::is_base_of_v<Owner, C>
    Schema& Method(std::string name, void (Owner::*m)(float)) {
        _methods.push_back(std::make_unique<MemberMethod<C, void (C::*)(float)>>(std::move(name), static_cast<void (C::*)(float)>(m)));
        return *this;
    }
    template <class Owner>
        requires std::is_base_of_v<Owner, C>
    Schema& Method(std::string name, void (Owner::*m)(const std::string&)) {
        _methods.push_back(std::make_unique<MemberMethod<C, void (C::*)(const std::string&)>>(
            std::move(name), static_cast<void (C::*)(const std::string&)>(m)));
        return *this;
    }

private:
    std::vector<std::unique_ptr<FieldBase>>& _fields;
    std::vector<std::unique_ptr<MethodBase>>& _methods;
};

// The schema of a plain record type, built once from its Describe.
template <Record R> struct RecordSchema {
    std::vector<std::unique_ptr<FieldBase>> fields;
    std::vector<std::unique_ptr<MethodBase>> methods;
    // The schema only borrows the two lists while Describe runs; the entries stay here once it is
    // gone.
    RecordSchema() {
        Schema<R> s(fields, methods);
        R::Describe(s);
    }
    static const RecordSchema& Get() {
        // Built on first use, one per record type, and kept until the program ends; C++ makes this
        // initialisation safe when threads race to it.
        static const RecordSchema schema;
        return schema;
    }
    const FieldBase* Find(std::string_view name) const {
        // A linear search in order of declaration: with two fields of one name the first is found.
        // Null tells ReadRecordFields that the key is unknown.
        for (const auto& f : fields)
            if (f->Name() == name) return f.get();
        return nullptr;
    }
};

bool ReadRecordFields(void* self, const DataValue& v, DataContext& ctx, std::string_view typeName,
                      const FieldBase* (*find)(std::string_view));

template <Record R> struct FieldCodec<R> {
    // Records may hold references; remapping walks their fields.
    static constexpr bool kHasRefs = true;
    static std::string_view RecordName() {
        if constexpr (requires { R::TypeName; }) return R::TypeName;
        else return "record";
    }
    // Reads into the existing record, so members absent from the data keep their defaults. The
    // lambda captures nothing and can therefore pass as a plain function pointer, with the record
    // type fixed at compile time.
    static bool Read(R& out, const DataValue& v, DataContext& ctx) {
        return ReadRecordFields(&out, v, ctx, RecordName(),
                                [](std::string_view n) { return RecordSchema<R>::Get().Find(n); });
    }
    static void Remap(R& r, const CloneMap& map) {
        // Copy assigns from a source and then remaps the destination, so the record needs a second
        // copy of itself to read from. Members not listed in Describe are left alone, and nested
        // records are reached through their own Remap.
        R copy = r;
        for (const auto& f : RecordSchema<R>::Get().fields) f->Copy(&r, &copy, map);
    }
};

} // namespace vz
