#pragma once
// Turns one scene or template file into a dormant object tree: objects in file order,
// parents before children; templates used by an entry are copied in and their fields
// overridden; then every field is read, so references may point anywhere in the file.
#include "engine/core/DataContext.h"
#include "engine/core/DataValue.h"

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vz {

class Content;
class Runtime;
class SceneObject;
class Behaviour;
class TypeInfo;

class PrototypeBuilder final : public DataContext {
public:
    PrototypeBuilder(Content& content, Runtime& runtime, std::string file);

    // Scene: `doc` is {"objects": [...]}; the roots go below a new container object.
    SceneObject* BuildScene(const DataValue& doc, const std::string& name);
    // Template: `doc` is one object description.
    SceneObject* BuildTemplate(const DataValue& doc, const std::string& name);

    SceneObject* ResolveObject(std::string_view ref, std::string_view* componentType) override;
    SceneObject* ResolveTemplate(std::string_view name) override;
    Asset* ResolveAsset(std::string_view name) override;
    const void* ResolveCatalog(std::string_view catalog, std::string_view name) override;

    // Reads the fields of a component description into `b` (also used for assets).
    static void ReadFields(DataContext& ctx, void* typedSelfOfRoot, const TypeInfo& type, bool isAsset,
                           const DataValue& desc, bool flattened);

private:
    struct PendingFields {
        Behaviour* behaviour;
        const DataValue* desc;   // component description (fields flattened or under "fields")
        std::string path;
    };
    struct PendingOverride {
        SceneObject* object;
        const DataValue* set;
        std::string path;
    };

    // The keys an object description may hold.
    enum class ObjectKey { Name, Id, Tag, Layer, Active, Position, Rotation, Scale, Components, Children, Template, Set, Other };
    static constexpr std::size_t kObjectKeyCount = static_cast<std::size_t>(ObjectKey::Other);
    // An object description's members by key, found in one pass (the first of a key counts).
    struct ObjectDesc {
        std::array<const DataValue*, kObjectKeyCount> at{};
        const DataValue* operator[](ObjectKey key) const { return at[static_cast<std::size_t>(key)]; }
    };
    static ObjectKey ObjectKeyOf(std::string_view key);
    // The keys that are not object keys go to `others`, in file order.
    static ObjectDesc ReadKeys(const DataValue& desc, std::vector<std::string_view>* others);

    SceneObject* BuildObject(const DataValue& desc, SceneObject* parent);
    void ApplyObjectProperties(SceneObject& o, const ObjectDesc& desc, bool fromTemplate);
    void AddComponents(SceneObject& o, const DataValue& components);
    void ApplyOverrides(SceneObject& root, const DataValue& set);
    void ApplyPending();

    Content& _content;
    Runtime& _runtime;
    std::map<std::string, SceneObject*, std::less<>> _ids;
    std::vector<SceneObject*> _roots;
    std::vector<PendingFields> _pendingFields;
    std::vector<PendingOverride> _pendingOverrides;
    std::vector<std::string_view> _otherKeys;   // scratch
};

} // namespace vz
