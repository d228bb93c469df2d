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
    std::string CurrentPath() const { return _path.empty() ? std::string("/") : _path; }   // JSON pointer, e.g. /objects/3/components/0/fields/_speed

    // The path goes one step deeper for the scope's life.
    class PathScope {
    public:
        PathScope(DataContext& ctx, std::string_view segment) : _ctx(ctx), _length(ctx._path.size()) { ctx.Append(segment); }
        PathScope(DataContext& ctx, std::size_t index) : _ctx(ctx), _length(ctx._path.size()) { ctx.Append(index); }
        ~PathScope() { _ctx._path.resize(_length); }
        PathScope(const PathScope&) = delete;
        PathScope& operator=(const PathScope&) = delete;
    private:
        DataContext& _ctx;
        std::size_t _length;
    };
    PathScope Push(std::string_view key) { return PathScope(*this, key); }
    PathScope Push(std::size_t index) { return PathScope(*this, index); }
    // For work deferred to a later pass: take the path now, put it back then.
    const std::string& SavedPath() const { return _path; }
    void RestorePath(std::string_view path) { _path.assign(path); }

    // An object of the same file: "id", or "id/Child/Grandchild" into its subtree.
    // `componentType` receives the text after a ':' ("id:TrapSpear"), if any.
    virtual SceneObject* ResolveObject(std::string_view ref, std::string_view* componentType) = 0;
    // The root of a template by name (loaded on first use).
    virtual SceneObject* ResolveTemplate(std::string_view name) = 0;
    virtual Asset* ResolveAsset(std::string_view name) = 0;
    // An entry of a named catalogue ("sprite", "audio", "material", "animator" …).
    virtual const void* ResolveCatalog(std::string_view catalog, std::string_view name) = 0;

private:
    void Append(std::string_view segment);
    void Append(std::size_t index);
    std::string _file;
    std::string _path;   // the JSON pointer, "" at the root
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
