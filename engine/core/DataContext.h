#pragma once
// What field codecs need while reading designer data: the place in the file (for error
// messages), and the names that data may refer to (objects of the same file, templates,
// configuration assets, catalogue entries). And, when objects are copied, how references
// inside the copied subtree map onto the copy.
#include "engine/core/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace vz {

class Asset;

class DataContext {
public:
    virtual ~DataContext() = default;

    // Records a load error at the current path; loading goes on to find further errors.
    void Error(std::string_view message);
    const std::vector<std::string>& Errors() const { return _errors; }
    bool Failed() const { return !_errors.empty(); }

    const std::string& File() const { return _file; }
    void SetFile(std::string file) { _file = std::move(file); }
    std::string CurrentPath() const;   // JSON pointer, e.g. /objects/3/components/0/fields/_speed

    class PathScope {
    public:
        PathScope(DataContext& ctx, std::string segment) : _ctx(ctx) { _ctx._path.push_back(std::move(segment)); }
        ~PathScope() { _ctx._path.pop_back(); }
        PathScope(const PathScope&) = delete;
        PathScope& operator=(const PathScope&) = delete;
    private:
        DataContext& _ctx;
    };
    PathScope Push(std::string_view key) { return PathScope(*this, std::string(key)); }
    // For work deferred to a later pass: take the path now, restore it then.
    const std::vector<std::string>& PathSegments() const { return _path; }
    void SetPathSegments(std::vector<std::string> path) { _path = std::move(path); }
    PathScope Push(std::size_t index) { return PathScope(*this, std::to_string(index)); }

    // An object of the same file: "id", or "id/Child/Grandchild" into its subtree.
    // `componentType` receives the text after a ':' ("id:TrapSpear"), if any.
    virtual SceneObject* ResolveObject(std::string_view ref, std::string_view* componentType) = 0;
    // The root of a template by name (loaded on first use).
    virtual SceneObject* ResolveTemplate(std::string_view name) = 0;
    virtual Asset* ResolveAsset(std::string_view name) = 0;
    // An entry of a named catalogue ("sprite", "audio", "material", "animator" …).
    virtual const void* ResolveCatalog(std::string_view catalog, std::string_view name) = 0;

private:
    std::string _file;
    std::vector<std::string> _path;
    std::vector<std::string> _errors;
};

// Maps references into a copied subtree onto the copy; references that point outside
// the subtree map onto themselves.
class CloneMap {
public:
    virtual ~CloneMap() = default;
    virtual Id MapObject(Id id) const = 0;
    virtual Id MapBehaviour(Id id) const = 0;
};

} // namespace vz
