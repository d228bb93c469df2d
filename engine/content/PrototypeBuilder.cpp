/*
 * Builds the dormant object tree of one scene or template from its parsed JSON, in two passes.
 * BuildObject walks the descriptions first: it creates objects or copies templates, adds
 * components, notes ids, and queues component fields and "set" blocks together with their place in
 * the file. ApplyPending then works through the queues, once the ids and roots are known, so a
 * field may refer to an object described further down. Errors are gathered along the way, and
 * BuildScene and BuildTemplate check for them at the end: a single one discards the tree. The
 * queues point into the parsed document, which must outlive the build.
 */
#include "engine/content/PrototypeBuilder.h"

#include "engine/content/Asset.h"
#include "engine/content/Content.h"
#include "engine/core/Schema.h"
#include "engine/scene/ObjectCloner.h"
#include "engine/scene/Runtime.h"

#include <fmt/format.h>

#include <iterator>

namespace vz {

namespace {

// The keys of an object description, in the order of ObjectKey.
const char* const kObjectKeys[] = {"name", "id", "tag", "layer", "active", "position", "rotation",
                                   "scale", "components", "children", "template", "set"};
} // namespace

// An unknown key comes back as Other, not as a near match: "size" is led by its s and its length
// to "scale", and the full comparison then rejects it.
PrototypeBuilder::ObjectKey PrototypeBuilder::ObjectKeyOf(std::string_view k) {
    // This checks the number of keys, not their order. A key added to the enum must take the same
    // position in kObjectKeys, because the enum value is the index.
    static_assert(std::size(kObjectKeys) == kObjectKeyCount);
    // By its first letter, then in full.
    auto is = [&](ObjectKey key) { return k == kObjectKeys[static_cast<int>(key)] ? key : ObjectKey::Other; };
    if (k.empty()) return ObjectKey::Other;
    switch (k[0]) {
    case 'n': return is(ObjectKey::Name);
    case 'i': return is(ObjectKey::Id);
    // Where two keys share a first letter, the length picks the candidate to compare with: 3 for
    // "tag" and "set", 8 for "children".
    case 't': return k.size() == 3 ? is(ObjectKey::Tag) : is(ObjectKey::Template);
    case 'l': return is(ObjectKey::Layer);
    case 'a': return is(ObjectKey::Active);
    case 'p': return is(ObjectKey::Position);
    case 'r': return is(ObjectKey::Rotation);
    case 's': return k.size() == 3 ? is(ObjectKey::Set) : is(ObjectKey::Scale);
    case 'c': return k.size() == 8 ? is(ObjectKey::Children) : is(ObjectKey::Components);
    default: return ObjectKey::Other;
    }
}

// Files the members under their keys in one pass. The result holds pointers into `desc`, and
// `others` gets views of its key texts, so both are good only as long as `desc` is. An absent key
// leaves a null pointer.
PrototypeBuilder::ObjectDesc PrototypeBuilder::ReadKeys(const DataValue& desc, std::vector<std::string_view>* others) {
    ObjectDesc d;
    for (const auto& [k, v] : desc.Members()) {
        const ObjectKey key = ObjectKeyOf(k);
        if (key == ObjectKey::Other) {
            if (others) others->push_back(k);
        } else if (!d.at[static_cast<int>(key)]) {
            d.at[static_cast<int>(key)] = &v;
        }
    }
    return d;
}

PrototypeBuilder::PrototypeBuilder(Content& content, Runtime& runtime, std::string file) : _content(content), _runtime(runtime) {
    SetFile(std::move(file));
}

SceneObject* PrototypeBuilder::BuildScene(const DataValue& doc, const std::string& name) {
    if (!doc.IsObject()) {
        Error("a scene file holds an object with \"objects\"");
        return nullptr;
    }
    // Unknown keys are reported but do not stop the build, so the same run can report further
    // mistakes.
    for (const auto& [k, _] : doc.Members())
        if (k != "objects") {
            auto s = Push(k);
            Error("unknown scene key \"" + k + "\"");
        }
    SceneObject* container = _runtime.CreateDormantObject("scene:" + name);
    if (const DataValue* objects = doc.Find("objects")) {
        auto s = Push("objects");
        if (!objects->IsArray()) {
            Error("expected an array of objects");
        } else {
            for (std::size_t i = 0; i < objects->Items().size(); ++i) {
                auto si = Push(i);
                // Roots are remembered so that references such as "/Canvas" can find them; an
                // entry that built nothing is left out.
                if (SceneObject* o = BuildObject(objects->Items()[i], container)) _roots.push_back(o);
            }
        }
    }
    // This has to wait until the loop is done, as a field of the first object may name the last
    // one. It also runs after earlier errors, so mistakes in fields show up in the same run.
    ApplyPending();
    if (Failed()) {
        // One error anywhere in the file gives up the whole container, including objects that were
        // built without trouble.
        _runtime.DestroyDormant(container);
        return nullptr;
    }
    return container;
}

SceneObject* PrototypeBuilder::BuildTemplate(const DataValue& doc, const std::string& name) {
    SceneObject* root = BuildObject(doc, nullptr);
    if (root && root->Name().empty()) root->SetName(name);
    // The root is listed before the pending fields are read, since a field may refer to it by
    // path.
    if (root) _roots.push_back(root);
    ApplyPending();
    if (Failed()) {
        if (root) _runtime.DestroyDormant(root);
        return nullptr;
    }
    return root;
}

// Null means there is no object to go on with: the description is not a JSON object, or its
// template cannot be used. Its components and children are then not looked at. Other mistakes are
// recorded and building goes on.
SceneObject* PrototypeBuilder::BuildObject(const DataValue& desc, SceneObject* parent) {
    if (!desc.IsObject()) {
        Error("expected an object description");
        return nullptr;
    }
    // One list serves all calls, although this method calls itself for the children. That works
    // because the list is read to its end right here, before any child is built.
    _otherKeys.clear();
    const ObjectDesc keys = ReadKeys(desc, &_otherKeys);
    for (std::string_view k : _otherKeys) {
        auto s = Push(k);
        Error("unknown object key \"" + std::string(k) + "\"");
    }

    SceneObject* o = nullptr;
    const DataValue* use = keys[ObjectKey::Template];
    if (use) {
        auto s = Push("template");
        if (!use->IsString()) {
            Error("expected a template name");
            return nullptr;
        }
        SceneObject* templateRoot = ResolveTemplate(use->AsString());
        if (!templateRoot) return nullptr;
        // The template's tree is cached and shared between the entries that use it, so this entry
        // gets its own copy under `parent`, and the steps below change the copy.
        ObjectCloner cloner(_runtime, true);
        o = cloner.Add(*templateRoot, parent);
        cloner.Finish();
    } else {
        o = _runtime.CreateDormantObject("", parent);
    }
    ApplyObjectProperties(*o, keys, use != nullptr);

    if (const DataValue* id = keys[ObjectKey::Id]) {
        auto s = Push("id");
        // emplace leaves the first owner of an id in place, and its false result reveals the
        // second. Ids enter the table only here, so the inside of a copied template is reached by
        // a path from the entry's id, not by ids used in the template's own file.
        if (!id->IsString() || id->AsString().empty()) Error("expected an id text");
        else if (!_ids.emplace(id->AsString(), o).second) Error("the id \"" + id->AsString() + "\" is used twice");
    }
    if (const DataValue* components = keys[ObjectKey::Components]) {
        auto s = Push("components");
        AddComponents(*o, *components);
    }
    // For a template entry these come in addition to the children the copy brought along.
    if (const DataValue* children = keys[ObjectKey::Children]) {
        auto s = Push("children");
        if (!children->IsArray()) {
            Error("expected an array of objects");
        } else {
            for (std::size_t i = 0; i < children->Items().size(); ++i) {
                auto si = Push(i);
                BuildObject(children->Items()[i], o);
            }
        }
    }
    // Overrides wait until the queued fields of the whole file have been read; the saved path lets
    // their errors still name this place.
    if (const DataValue* set = keys[ObjectKey::Set]) {
        auto s = Push("set");
        if (!use) Error("\"set\" overrides fields of a template; this entry uses none");
        else if (!set->IsObject()) Error("expected an object of overrides");
        else _pendingOverrides.push_back({o, set, SavedPath()});
    }
    return o;
}

// Serves new objects, template copies and overrides alike. A property that is absent or unreadable
// is left as it is, so an override that gives just a position keeps the rest.
void PrototypeBuilder::ApplyObjectProperties(SceneObject& o, const ObjectDesc& desc, bool fromTemplate) {
    if (const DataValue* v = desc[ObjectKey::Name]) {
        auto s = Push("name");
        if (v->IsString()) o.SetName(v->AsString());
        else Error("expected a name");
    } else if (!fromTemplate) {
        // A copied template keeps the name it came with; a new object without one falls back to
        // this.
        o.SetName("Object");
    }
    if (const DataValue* v = desc[ObjectKey::Tag]) {
        auto s = Push("tag");
        if (v->IsString()) o.SetTag(v->AsString());
        else Error("expected a tag");
    }
    if (const DataValue* v = desc[ObjectKey::Layer]) {
        auto s = Push("layer");
        int layer = 0;
        if (FieldCodec<int>::Read(layer, *v, *this)) {
            // Both ends are allowed; 32 is reported and the object's layer stays as it was.
            if (layer < 0 || layer > 31) Error("a layer is a number from 0 to 31");
            else o.SetLayer(layer);
        }
    }
    if (const DataValue* v = desc[ObjectKey::Active]) {
        auto s = Push("active");
        bool active = true;
        if (FieldCodec<bool>::Read(active, *v, *this)) o.SetActive(active);
    }
    if (const DataValue* v = desc[ObjectKey::Position]) {
        auto s = Push("position");
        Vec3 p{};
        if (FieldCodec<Vec3>::Read(p, *v, *this)) o.SetLocalPosition(p);
    }
    if (const DataValue* v = desc[ObjectKey::Rotation]) {
        auto s = Push("rotation");
        Quat q{};
        if (FieldCodec<Quat>::Read(q, *v, *this)) o.SetLocalRotation(q);
    }
    if (const DataValue* v = desc[ObjectKey::Scale]) {
        auto s = Push("scale");
        Vec3 sc{1.f};
        // A single number scales the three axes alike: 2 gives (2, 2, 2).
        if (v->IsNumber()) o.SetLocalScale(Vec3(static_cast<float>(v->AsFloat())));
        else if (FieldCodec<Vec3>::Read(sc, *v, *this)) o.SetLocalScale(sc);
    }
}

// Creates the components at once but leaves their fields for later. An entry that cannot be used
// is reported and passed over, so the ones after it are still checked.
void PrototypeBuilder::AddComponents(SceneObject& o, const DataValue& components) {
    if (!components.IsArray()) {
        Error("expected an array of components");
        return;
    }
    for (std::size_t i = 0; i < components.Items().size(); ++i) {
        auto si = Push(i);
        const DataValue& c = components.Items()[i];
        // Find is asked only of an object; any other value ends up in the same error as a missing
        // type.
        const DataValue* type = c.IsObject() ? c.Find("type") : nullptr;
        if (!type || !type->IsString()) {
            Error("a component names its \"type\"");
            continue;
        }
        const TypeInfo* info = TypeRegistry::Instance().Find(type->AsString());
        // The registry can hold types of other kinds, so a name it knows is still refused when it
        // is not a behaviour.
        if (!info || info->kind != TypeKind::Behaviour) {
            auto st = Push("type");
            Error("unknown behaviour type \"" + type->AsString() + "\"");
            continue;
        }
        if (!info->makeBehaviour) {
            auto st = Push("type");
            Error("\"" + info->name + "\" is abstract and cannot be placed");
            continue;
        }
        Behaviour* b = o.AddComponent(*info);
        if (!b) continue;
        if (const DataValue* en = c.Find("enabled")) {
            auto se = Push("enabled");
            bool enabled = true;
            if (FieldCodec<bool>::Read(enabled, *en, *this)) b->SetEnabled(enabled);
        }
        // Fields are queued because they may refer to objects that do not exist yet. The entry
        // keeps the address of the component's JSON and the current path, which ApplyPending puts
        // back so that errors name the right component.
        _pendingFields.push_back({b, &c, SavedPath()});
    }
}

namespace {
// `rootSelf` must have started as an Asset* or a Behaviour*, as `isAsset` tells, because it is
// cast back to exactly that type.
void ReadMembers(DataContext& ctx, void* rootSelf, const TypeInfo& type, bool isAsset, const DataValue& fields, bool skipReserved) {
    for (const auto& [key, value] : fields.Members()) {
        // Beside the fields, these keys belong to the entry itself. Under "fields" they are not
        // skipped, so a field that is really called "name" can be set there.
        if (skipReserved && (key == "type" || key == "enabled" || key == "name" || key == "fields")) continue;
        const TypeInfo* owner = nullptr;
        const FieldBase* field = type.FindField(key, &owner);
        if (!field) {
            auto s = ctx.Push(key);
            ctx.Error("unknown field \"" + key + "\" on " + type.name);
            continue;
        }
        // A base type may have declared the field, so the pointer is first converted to the type
        // that owns it; the field reads into that part of the object.
        void* self = isAsset ? owner->fromAsset(static_cast<Asset*>(rootSelf)) : owner->fromBehaviour(static_cast<Behaviour*>(rootSelf));
        field->Read(self, value, ctx);
    }
}
} // namespace

void PrototypeBuilder::ReadFields(DataContext& ctx, void* rootSelf, const TypeInfo& type, bool isAsset, const DataValue& desc,
                                  bool flattened) {
    // Fields sit beside "type" (flattened) and/or under "fields".
    if (flattened) ReadMembers(ctx, rootSelf, type, isAsset, desc, true);
    // Read after the flattened keys, so a field given in both places is read from here last.
    // Without `flattened`, keys beside "fields" are ignored and not reported.
    if (const DataValue* nested = desc.Find("fields")) {
        auto s = ctx.Push("fields");
        if (!nested->IsObject()) {
            ctx.Error("expected an object of fields");
            return;
        }
        ReadMembers(ctx, rootSelf, type, isAsset, *nested, false);
    }
}

// A key without a colon changes object properties; one with a colon changes a component's fields.
// In "Canvas/HUD:Label#1" the path is "Canvas/HUD", the type is "Label" and nth is 1, the second
// match. An empty path, as in ":Label", means the root of the copy.
void PrototypeBuilder::ApplyOverrides(SceneObject& root, const DataValue& set) {
    for (const auto& [key, value] : set.Members()) {
        auto s = Push(key);
        std::string_view k = key;
        std::size_t colon = k.find(':');
        std::string_view path = colon == std::string_view::npos ? k : k.substr(0, colon);
        SceneObject* target = path.empty() ? &root : root.FindPath(path);
        if (!target) {
            Error("no object \"" + std::string(path) + "\" inside the template");
            continue;
        }
        if (colon == std::string_view::npos) {
            // Object properties of a part of the template.
            if (!value.IsObject()) {
                Error("expected object properties");
                continue;
            }
            // This loop just reports. Allowed properties in the same block are still applied
            // below, where ApplyObjectProperties does not look at the refused ones.
            for (const auto& [pk, _] : value.Members()) {
                const ObjectKey key = ObjectKeyOf(pk);
                if (key == ObjectKey::Other || key == ObjectKey::Components || key == ObjectKey::Children ||
                    key == ObjectKey::Template || key == ObjectKey::Set || key == ObjectKey::Id) {
                    auto sp = Push(pk);
                    Error("\"" + pk + "\" cannot be overridden");
                }
            }
            // Passing true keeps the object's name when the override gives none; false would
            // rename it "Object".
            ApplyObjectProperties(*target, ReadKeys(value, nullptr), true);
            continue;
        }
        std::string_view typeName = k.substr(colon + 1);
        // Counts from 0, so a key without "#" means the first match.
        int nth = 0;
        if (std::size_t hash = typeName.find('#'); hash != std::string_view::npos) {
            nth = std::atoi(std::string(typeName.substr(hash + 1)).c_str());
            typeName = typeName.substr(0, hash);
        }
        const TypeInfo* info = TypeRegistry::Instance().Find(typeName);
        if (!info) {
            Error("unknown behaviour type \"" + std::string(typeName) + "\"");
            continue;
        }
        Behaviour* found = nullptr;
        int seen = 0;
        // IsA is tested first, so `seen` grows only on a match. Derived types match too: a key
        // that names a base type counts the behaviours built on it.
        for (Behaviour* b : target->Behaviours())
            if (b->Type().IsA(*info) && seen++ == nth) {
                found = b;
                break;
            }
        if (!found) {
            Error(fmt::format("\"{}\" has no {}", path, typeName));
            continue;
        }
        if (!value.IsObject()) {
            Error("expected an object of fields");
            continue;
        }
        // Handled here because ReadMembers skips "enabled" when it stands beside the fields.
        if (const DataValue* en = value.Find("enabled")) {
            bool enabled = true;
            auto se = Push("enabled");
            if (FieldCodec<bool>::Read(enabled, *en, *this)) found->SetEnabled(enabled);
        }
        // The behaviour's own type is used, not the one named in the key, so a key that names a
        // base type can still set fields of the derived one.
        ReadFields(*this, found, found->Type(), false, value, true);
    }
}

void PrototypeBuilder::ApplyPending() {
    // Each queued item brings back the path it was saved with, which replaces the current one, so
    // the caller's path is kept here and restored at the end.
    std::string saved = SavedPath();
    for (const PendingFields& p : _pendingFields) {
        RestorePath(p.path);
        ReadFields(*this, p.behaviour, p.behaviour->Type(), false, *p.desc, true);
    }
    // Overrides apply after the entry's own fields, outermost template entries last, so
    // the scene's word on a field wins over the template's.
    for (auto it = _pendingOverrides.rbegin(); it != _pendingOverrides.rend(); ++it) {
        RestorePath(it->path);
        ApplyOverrides(*it->object, *it->set);
    }
    RestorePath(saved);
}

// Takes "id", "id/child" or "/Root/child", each with an optional ":Type". For "lamp/Bulb:Light" it
// looks up the id lamp, follows the path Bulb from there and hands back Light without checking
// that such a component exists. The type is a view into `ref` and lasts no longer than that text.
SceneObject* PrototypeBuilder::ResolveObject(std::string_view ref, std::string_view* componentType) {
    if (componentType) *componentType = {};
    std::size_t colon = ref.find(':');
    std::string_view objectPart = ref.substr(0, colon);
    if (colon != std::string_view::npos) {
        // A caller that passes no componentType wants a plain object, so a type in the reference
        // is an error instead of being ignored.
        if (!componentType) {
            Error("an object reference names no component: \"" + std::string(ref) + "\"");
            return nullptr;
        }
        *componentType = ref.substr(colon + 1);
    }
    SceneObject* o = nullptr;
    if (!objectPart.empty() && objectPart[0] == '/') {
        // A path from the file's roots: "/Canvas/HUD".
        std::string_view p = objectPart.substr(1);
        std::size_t slash = p.find('/');
        std::string_view first = p.substr(0, slash);
        // The first root with the name decides: if the path fails below it, a later root of the
        // same name is not tried.
        for (SceneObject* r : _roots)
            if (r->Name() == first) {
                o = slash == std::string_view::npos ? r : r->FindPath(p.substr(slash + 1));
                break;
            }
    } else {
        std::size_t slash = objectPart.find('/');
        std::string_view id = objectPart.substr(0, slash);
        auto it = _ids.find(id);
        if (it != _ids.end()) o = slash == std::string_view::npos ? it->second : it->second->FindPath(objectPart.substr(slash + 1));
    }
    if (!o) Error("no object \"" + std::string(objectPart) + "\" in this file");
    return o;
}

// May build another template on the spot, as the content builds each on first use. A failure is
// recorded here as well, so this file fails along with the template it uses.
SceneObject* PrototypeBuilder::ResolveTemplate(std::string_view name) {
    SceneObject* root = _content.TemplateRoot(name);
    if (!root) Error("unknown or broken template \"" + std::string(name) + "\"");
    return root;
}

// The recorded error makes the whole build fail, even if the caller does nothing more about the
// null.
Asset* PrototypeBuilder::ResolveAsset(std::string_view name) {
    Asset* a = _content.FindAsset(name);
    if (!a) Error("unknown configuration asset \"" + std::string(name) + "\"");
    return a;
}

// The entry comes back untyped, so the caller has to know which entry type belongs to the
// catalogue it names.
const void* PrototypeBuilder::ResolveCatalog(std::string_view catalog, std::string_view name) {
    const void* e = _content.CatalogEntry(catalog, name);
    if (!e) Error("unknown " + std::string(catalog) + " entry \"" + std::string(name) + "\"");
    return e;
}

} // namespace vz
