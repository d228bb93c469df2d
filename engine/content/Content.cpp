/*
 * Finds designer JSON on disk or takes it as text, and turns it into catalogues, configuration
 * assets and dormant scene and template objects. FromFolder and the Add calls only collect
 * sources; Attach then loads catalogues and assets, while scenes and templates are built on first
 * request and cached by name. Every source goes through ReadSource and ParseJson, and a problem is
 * logged and recorded while the rest carries on loading. Built objects belong to the attached
 * Runtime, so Detach has to run while that Runtime still exists.
 */
#include "engine/content/Content.h"

#include "engine/content/Asset.h"
#include "engine/content/PrototypeBuilder.h"
#include "engine/scene/Runtime.h"
#include "platform/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace vz {

namespace {

// Copies a parsed JSON value into a DataValue, calling itself for arrays and objects, which is why
// ParseJson limits the depth beforehand.
template <class J> DataValue Convert(const J& j) {
    using V = typename J::value_t;
    switch (j.type()) {
    case V::null: return {};
    case V::boolean: return DataValue::Bool(j.template get<bool>());
    case V::number_integer: return DataValue::Int(j.template get<std::int64_t>());
    case V::number_unsigned: {
        auto u = j.template get<std::uint64_t>();
        // DataValue integers are signed, so larger numbers become doubles and may lose low digits:
        // 18446744073709551615 turns into about 1.8446744e19.
        if (u > static_cast<std::uint64_t>(INT64_MAX)) return DataValue::Float(static_cast<double>(u));
        return DataValue::Int(static_cast<std::int64_t>(u));
    }
    case V::number_float: return DataValue::Float(j.template get<double>());
    case V::string: return DataValue::String(j.template get<std::string>());
    case V::array: {
        std::vector<DataValue> items;
        items.reserve(j.size());
        for (const auto& e : j) items.push_back(Convert(e));
        return DataValue::Array(std::move(items));
    }
    case V::object: {
        std::vector<DataValue::Member> members;
        members.reserve(j.size());
        for (auto it = j.begin(); it != j.end(); ++it) members.emplace_back(it.key(), Convert(it.value()));
        return DataValue::Object(std::move(members));
    }
    // Kinds that JSON text cannot express, such as binary, end up as an empty value.
    default: return {};
    }
}

// Binary mode keeps the bytes as they are. `out` is left untouched when the file cannot be opened.
bool ReadWholeFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

// Every *.json below `dir`, by file stem; a stem seen twice is an index error.
void IndexFolder(const fs::path& dir, std::map<std::string, Content::Source, std::less<>>& out, std::vector<std::string>& errors,
                 const char* what);

} // namespace

std::optional<DataValue> Content::ParseJson(std::string_view text, std::string& error) {
    // Converting, building and freeing designer data recurse once per level, so a file
    // nested thousands deep would overflow the stack; content needs a dozen levels.
    int deepest = 0;
    // The parser reports a depth for each value, counted from 0 at the root: in [[1]] the number
    // is at depth 2. Recording the maximum lets the code below tell a file that is too deep from
    // one with broken syntax.
    const nlohmann::ordered_json::parser_callback_t measure = [&deepest](int depth, nlohmann::ordered_json::parse_event_t,
                                                                          nlohmann::ordered_json&) {
        deepest = std::max(deepest, depth);
        return depth <= kMaxJsonDepth;   // deeper values are dropped unbuilt
    };
    // Ordered members keep the file's order: scene objects and fields are read as written.
    nlohmann::ordered_json j = nlohmann::ordered_json::parse(text, measure, false, true);
    // Tested before the syntax result, because dropping deep values is no parse error: without
    // this the file would load with parts missing.
    if (deepest > kMaxJsonDepth) {
        error = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
        return std::nullopt;
    }
    if (j.is_discarded()) {
        try {
            // The first parse gives no reason for its failure. This one runs with exceptions on
            // just to obtain the message, which includes the position.
            auto again = nlohmann::ordered_json::parse(text, nullptr, true, true);
            (void)again;
        } catch (const std::exception& e) {
            error = e.what();
            return std::nullopt;
        }
        error = "invalid JSON";
        return std::nullopt;
    }
    return Convert(j);
}

Content::Content() = default;

// Detaching here hands the built prototypes back to the runtime; after an explicit Detach it does
// nothing.
Content::~Content() { Detach(); }

namespace {
void IndexFolder(const fs::path& dir, std::map<std::string, Content::Source, std::less<>>& out, std::vector<std::string>& errors,
                 const char* what) {
    std::error_code ec;
    // A missing folder is no error; the content simply has none of that kind.
    if (!fs::is_directory(dir, ec)) return;
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file(ec) && it->path().extension() == ".json") files.push_back(it->path());
    // Directory order depends on the file system. Sorting makes the same file win on every machine
    // when two share a stem.
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
        std::string stem = f.stem().string();
        if (out.count(stem)) {
            // The first path in sorted order stays: with a/menu.json and b/menu.json the second is
            // reported and left out.
            errors.push_back(std::string("two ") + what + " files are named \"" + stem + "\": " + out[stem].path + " and " + f.string());
            continue;
        }
        // Just the path is stored; the text is read when it is needed.
        out[stem] = Content::Source{f.string(), std::nullopt};
    }
}
} // namespace

// Returns an object even when the folder is missing; the problem then stands in `_indexErrors` and
// the content is empty. File contents are not read here, apart from build.json.
std::unique_ptr<Content> Content::FromFolder(const std::string& folder) {
    auto c = std::make_unique<Content>();
    c->_folder = folder;
    fs::path root(folder);
    std::error_code ec;
    if (!fs::is_directory(root, ec)) {
        c->_indexErrors.push_back("content folder \"" + folder + "\" does not exist");
        Log::Error("Content folder \"{}\" does not exist", folder);
        return c;
    }
    IndexFolder(root / "scenes", c->_scenes, c->_indexErrors, "scene");
    IndexFolder(root / "templates", c->_templates, c->_indexErrors, "template");
    std::map<std::string, Source, std::less<>> assets;
    std::vector<fs::path> assetPaths;
    if (fs::is_directory(root / "assets", ec))
        for (auto it = fs::recursive_directory_iterator(root / "assets", ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec))
            if (it->is_regular_file(ec) && it->path().extension() == ".json") assetPaths.push_back(it->path());
    // Sorted so that the load order, and with it which of two equally named assets is kept, is the
    // same on each run.
    std::sort(assetPaths.begin(), assetPaths.end());
    // Asset files go into a plain list without a stem check, because asset names come from inside
    // the files.
    for (const auto& p : assetPaths) c->_assetFiles.push_back({p.string(), std::nullopt});
    IndexFolder(root / "catalogs", c->_catalogFiles, c->_indexErrors, "catalogue");

    std::string buildText;
    // build.json is optional: without it the build list stays empty and no error is recorded.
    if (ReadWholeFile((root / "build.json").string(), buildText)) {
        std::string err;
        auto doc = ParseJson(buildText, err);
        const DataValue* scenes = doc ? doc->Find("scenes") : nullptr;
        if (!doc) c->_indexErrors.push_back("build.json: " + err);
        else if (!scenes || !scenes->IsArray()) c->_indexErrors.push_back("build.json: expected {\"scenes\": [names]}");
        else
            for (const auto& s : scenes->Items()) {
                if (!s.IsString()) {
                    // An entry that is not text takes no index, so the names after it move up by
                    // one.
                    c->_indexErrors.push_back("build.json: a scene name is text");
                    continue;
                }
                if (!c->_scenes.count(s.AsString()))
                    c->_indexErrors.push_back("build.json: the scene \"" + s.AsString() + "\" has no file");
                // A name without a scene file is reported but keeps its place, so later indices
                // stay as written. In ["menu", "gone", "level"] the last is still 2, and
                // SceneAtBuildIndex(1) gives null.
                c->_buildList.push_back(s.AsString());
            }
    }
    for (const auto& e : c->_indexErrors) Log::Error("Content: {}", e);
    return c;
}

// A scene added under an existing name replaces its source, but one already built stays in
// `_builtScenes` and is still returned.
void Content::AddScene(std::string name, std::string json) { _scenes[std::move(name)] = Source{{}, std::move(json)}; }
void Content::AddTemplate(std::string name, std::string json) { _templates[std::move(name)] = Source{{}, std::move(json)}; }
void Content::AddAssets(std::string label, std::string json) { _assetFiles.push_back(Source{std::move(label), std::move(json)}); }
void Content::AddCatalog(std::string kind, std::string json) { _catalogFiles[std::move(kind)] = Source{{}, std::move(json)}; }
void Content::SetBuildList(std::vector<std::string> scenes) { _buildList = std::move(scenes); }

// Looks at the sources, so true does not promise that the file can be read or built.
bool Content::HasScene(std::string_view name) const { return _scenes.count(name) > 0; }
bool Content::HasTemplate(std::string_view name) const { return _templates.count(name) > 0; }

int Content::BuildIndexOf(std::string_view name) const {
    // Returns the first match; a scene listed twice is known by its lower index.
    for (std::size_t i = 0; i < _buildList.size(); ++i)
        if (_buildList[i] == name) return static_cast<int>(i);
    return -1;
}

const std::string* Content::SceneAtBuildIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(_buildList.size())) return nullptr;
    // The pointer leads into the build list and holds until SetBuildList replaces it.
    const std::string& name = _buildList[static_cast<std::size_t>(index)];
    return _scenes.count(name) ? &name : nullptr;
}

// `label` is the name shown in error messages. Text sources keep the caller's label when there is
// one, while file sources set it even when reading fails, so callers can report the failure with
// it.
std::optional<std::string> Content::ReadSource(const Source& s, std::string& label) const {
    if (s.text) {
        if (label.empty()) label = s.path.empty() ? std::string("(text)") : s.path;
        return s.text;
    }
    std::string text;
    if (!_folder.empty()) {
        std::error_code ec;
        // Shown relative to the content folder, for example scenes/menu.json; when that cannot be
        // worked out, the full path is used.
        label = fs::relative(s.path, _folder, ec).string();
        if (ec || label.empty()) label = s.path;
    } else {
        label = s.path;
    }
    if (!ReadWholeFile(s.path, text)) return std::nullopt;
    return text;
}

void Content::RecordErrors(const std::vector<std::string>& errors) {
    for (const auto& e : errors) {
        Log::Error("{}", e);
        _loadErrors.push_back(e);
    }
}

// Reads, parses and builds one scene or template. Null means that there is no runtime or no usable
// object; problems in reading, parsing and building have already been recorded.
SceneObject* Content::BuildFile(const Source& source, std::string_view name, bool isScene) {
    if (!_runtime) return nullptr;
    // Text sources have no path, so they are labelled as if they were files in the folder. For
    // files the label stays empty and ReadSource fills it in.
    std::string label = source.text ? std::string(isScene ? "scenes/" : "templates/") + std::string(name) + ".json" : std::string();
    auto text = ReadSource(source, label);
    if (!text) {
        RecordErrors({label + ": cannot be read"});
        return nullptr;
    }
    std::string err;
    auto doc = ParseJson(*text, err);
    if (!doc) {
        RecordErrors({label + ": " + err});
        return nullptr;
    }
    PrototypeBuilder builder(*this, *_runtime, label);
    SceneObject* built = isScene ? builder.BuildScene(*doc, std::string(name)) : builder.BuildTemplate(*doc, std::string(name));
    // Recorded whether or not an object came back, since a build can succeed with complaints about
    // parts of it.
    RecordErrors(builder.Errors());
    return built;
}

SceneObject* Content::ScenePrototype(std::string_view name) {
    // The cache is asked first, so later requests share one prototype.
    if (auto it = _builtScenes.find(name); it != _builtScenes.end()) return it->second;
    auto src = _scenes.find(name);
    // A scene that failed is not tried again, which avoids logging the same errors on each
    // request. This includes a failure for want of a runtime, so Attach has to come before the
    // first request.
    if (src == _scenes.end() || _failed.count("scene:" + std::string(name))) return nullptr;
    SceneObject* built = BuildFile(src->second, name, true);
    if (!built) {
        _failed.insert("scene:" + std::string(name));
        return nullptr;
    }
    _builtScenes.emplace(std::string(name), built);
    return built;
}

// Works like ScenePrototype, with a guard added because building a template can ask for further
// templates and come back here.
SceneObject* Content::TemplateRoot(std::string_view name) {
    if (auto it = _builtTemplates.find(name); it != _builtTemplates.end()) return it->second;
    auto src = _templates.find(name);
    if (src == _templates.end() || _failed.count("template:" + std::string(name))) return nullptr;
    // `_building` lists the templates under construction, outermost first. If A uses B and B uses
    // A, the second request for A finds it there and gets null, where it would otherwise recurse
    // without end.
    if (std::find(_building.begin(), _building.end(), name) != _building.end()) {
        RecordErrors({"templates/" + std::string(name) + ".json: the template uses itself"});
        return nullptr;
    }
    _building.emplace_back(name);
    SceneObject* built = BuildFile(src->second, name, false);
    // Taken off before the result is examined, so a failed build leaves no entry behind to be
    // mistaken for a cycle.
    _building.pop_back();
    if (!built) {
        _failed.insert("template:" + std::string(name));
        return nullptr;
    }
    // Cached only once complete; until then the `_building` check answers requests for this name.
    _builtTemplates.emplace(std::string(name), built);
    return built;
}

TemplateRef Content::FindTemplate(std::string_view name) {
    SceneObject* root = TemplateRoot(name);
    if (!root) return {};
    return TemplateRef{std::string(name), ObjectRef(root)};
}

// The asset stays owned by `_assets`; callers get a plain pointer.
Asset* Content::FindAsset(std::string_view name) const {
    auto it = _assets.find(name);
    return it == _assets.end() ? nullptr : it->second.get();
}

CatalogBase* Content::FindCatalog(std::string_view kind) const {
    auto it = _catalogs.find(kind);
    return it == _catalogs.end() ? nullptr : it->second.get();
}

const void* Content::CatalogEntry(std::string_view kind, std::string_view name) const {
    CatalogBase* c = FindCatalog(kind);
    // An unknown catalogue and an unknown entry both give null.
    return c ? c->Find(name) : nullptr;
}

// ---- assets and catalogues ---------------------------------------------------------------

namespace {
// Resolves the references found in catalogue entries and asset fields. Each failed lookup adds an
// error to the context and returns null, so reading can go on and gather further errors.
class AssetContext final : public DataContext {
public:
    explicit AssetContext(Content& c) : _content(c) {}
    // Assets live outside any scene, so there is no object that such a reference could mean.
    SceneObject* ResolveObject(std::string_view ref, std::string_view*) override {
        Error("a configuration asset cannot refer to scene objects (\"" + std::string(ref) + "\")");
        return nullptr;
    }
    SceneObject* ResolveTemplate(std::string_view name) override {
        // May build the template on the spot, which is why Attach sets `_runtime` before it loads
        // anything.
        SceneObject* r = _content.TemplateRoot(name);
        if (!r) Error("unknown or broken template \"" + std::string(name) + "\"");
        return r;
    }
    Asset* ResolveAsset(std::string_view name) override {
        // While fields are being read this can return an asset whose own fields are not filled in
        // yet. Keep the pointer, but do not rely on its values at that point.
        Asset* a = _content.FindAsset(name);
        if (!a) Error("unknown configuration asset \"" + std::string(name) + "\"");
        return a;
    }
    const void* ResolveCatalog(std::string_view catalog, std::string_view name) override {
        const void* e = _content.CatalogEntry(catalog, name);
        if (!e) Error("unknown " + std::string(catalog) + " entry \"" + std::string(name) + "\"");
        return e;
    }
private:
    Content& _content;
};
} // namespace

void Content::LoadCatalogs() {
    // Creates every declared kind before reading files, so a kind without a file is an empty
    // catalogue and not a missing one.
    for (const auto& [kind, factory] : CatalogKinds::All())
        if (!_catalogs.count(kind)) _catalogs[kind] = factory();
    for (const auto& [kind, source] : _catalogFiles) {
        auto it = _catalogs.find(kind);
        std::string label = source.text ? "catalogs/" + kind + ".json" : std::string();
        // The file's stem has to match a declared kind. An unknown one is reported and skipped,
        // and the other files still load.
        if (it == _catalogs.end()) {
            RecordErrors({(label.empty() ? source.path : label) + ": no catalogue kind \"" + kind + "\" exists"});
            continue;
        }
        auto text = ReadSource(source, label);
        std::string err;
        auto doc = text ? ParseJson(*text, err) : std::nullopt;
        if (!doc) {
            RecordErrors({label + ": " + (text ? err : std::string("cannot be read"))});
            continue;
        }
        AssetContext ctx(*this);
        ctx.SetFile(label);
        const DataValue* entries = doc->Find("entries");
        if (!entries) ctx.Error("expected {\"entries\": {…}}");
        else {
            // The scope has to last through Load so that errors inside name "entries" as the start
            // of their path.
            auto s = ctx.Push("entries");
            it->second->Load(*entries, ctx);
        }
        RecordErrors(ctx.Errors());
    }
}

// Works in two passes over the parsed documents: the first creates and registers the assets, the
// second reads their fields.
void Content::LoadAssets() {
    struct Pending {
        Asset* asset;
        // Points into `docs`, which therefore must not change between filling the list and the end
        // of the second pass.
        const DataValue* desc;
        // Where the asset stands in its document, kept so that errors in the second pass name the
        // same place as those in the first.
        std::vector<std::string> path;
        std::size_t doc;
    };
    std::vector<DataValue> docs;
    std::vector<std::string> labels;
    docs.reserve(_assetFiles.size());
    for (const auto& src : _assetFiles) {
        std::string label;
        auto text = ReadSource(src, label);
        std::string err;
        auto doc = text ? ParseJson(*text, err) : std::nullopt;
        if (!doc) {
            RecordErrors({label + ": " + (text ? err : std::string("cannot be read"))});
            // Skips the file before either push, so `docs` and `labels` stay in step and one index
            // serves both.
            continue;
        }
        docs.push_back(std::move(*doc));
        labels.push_back(label);
    }
    // Pass 1: make every asset, so assets may refer to each other in any order.
    std::vector<Pending> pending;
    for (std::size_t d = 0; d < docs.size(); ++d) {
        AssetContext ctx(*this);
        ctx.SetFile(labels[d]);
        const DataValue& doc = docs[d];
        std::vector<const DataValue*> list;
        std::vector<std::size_t> indices;
        const DataValue* arr = doc.IsObject() ? doc.Find("assets") : nullptr;
        if (arr && arr->IsArray()) {
            for (std::size_t i = 0; i < arr->Items().size(); ++i) {
                list.push_back(&arr->Items()[i]);
                indices.push_back(i);
            }
        } else if (doc.IsObject() && doc.Find("type")) {
            list.push_back(&doc);
            // SIZE_MAX marks an asset that is not in a list, so no "assets" and index steps are
            // added to its error path.
            indices.push_back(SIZE_MAX);
        } else {
            ctx.Error("expected {\"assets\": [ … ]} or one asset with \"type\"");
        }
        for (std::size_t k = 0; k < list.size(); ++k) {
            // Optional because the scopes are needed just for listed assets. They close at the end
            // of each turn, `s2` before `s1`, so the path is back to the document's for the next
            // asset.
            std::optional<DataContext::PathScope> s1, s2;
            if (indices[k] != SIZE_MAX) {
                s1.emplace(ctx, "assets");
                s2.emplace(ctx, std::to_string(indices[k]));
            }
            const DataValue& a = *list[k];
            const DataValue* type = a.IsObject() ? a.Find("type") : nullptr;
            const DataValue* name = a.IsObject() ? a.Find("name") : nullptr;
            if (!type || !type->IsString() || !name || !name->IsString() || name->AsString().empty()) {
                ctx.Error("an asset has a \"type\" and a \"name\"");
                continue;
            }
            const TypeInfo* info = TypeRegistry::Instance().Find(type->AsString());
            if (!info || info->kind != TypeKind::Asset || !info->makeAsset) {
                ctx.Error("unknown asset type \"" + type->AsString() + "\"");
                continue;
            }
            // `_assets` spans all files, so this also catches a name repeated in another file; the
            // earlier file in load order wins.
            if (_assets.count(name->AsString())) {
                ctx.Error("the asset name \"" + name->AsString() + "\" is used twice; the first is kept");
                continue;
            }
            std::unique_ptr<Asset> asset(info->makeAsset());
            asset->_assetName = name->AsString();
            asset->_type = info;
            // Taking the raw pointer before the move below is fine, as moving a unique_ptr leaves
            // the asset at its address.
            pending.push_back({asset.get(), &a, ctx.PathSegments(), d});
            _assetOrder.push_back(asset.get());
            _assets.emplace(name->AsString(), std::move(asset));
        }
        RecordErrors(ctx.Errors());
    }
    // Pass 2: their fields.
    for (const Pending& p : pending) {
        AssetContext ctx(*this);
        ctx.SetFile(labels[p.doc]);
        ctx.SetPathSegments(p.path);
        // The asset is registered already, so errors in its fields are recorded but do not remove
        // it.
        PrototypeBuilder::ReadFields(ctx, p.asset, p.asset->Type(), true, *p.desc, true);
        RecordErrors(ctx.Errors());
    }
}

// The order matters: the runtime is needed to build templates that assets name, and catalogues
// come first so that asset fields can refer to their entries. Catalogue entries are read before
// this call creates its assets.
void Content::Attach(Runtime& runtime) {
    _runtime = &runtime;
    LoadCatalogs();
    LoadAssets();
}

void Content::Detach() {
    // Makes a second call harmless, and covers content that was never attached.
    if (!_runtime) return;
    for (auto& [_, root] : _builtScenes) _runtime->DestroyDormant(root);
    for (auto& [_, root] : _builtTemplates) _runtime->DestroyDormant(root);
    // Cleared so that no pointer to a destroyed prototype can be handed out. Catalogues and assets
    // are kept.
    _builtScenes.clear();
    _builtTemplates.clear();
    _runtime = nullptr;
}

// ---- catalogue kinds ---------------------------------------------------------------------

namespace {
std::vector<std::pair<std::string, CatalogKinds::Factory>>& Kinds() {
    // A local static is created on first use, so kinds can be declared during static
    // initialisation in whatever order that happens.
    static std::vector<std::pair<std::string, CatalogKinds::Factory>> kinds;
    return kinds;
}
} // namespace

void CatalogKinds::Add(std::string name, Factory factory) {
    for (auto& [n, f] : Kinds())
        if (n == name) return;
    Kinds().emplace_back(std::move(name), std::move(factory));
}

// A reference to the live list: adding a kind while looping over it would invalidate the
// iterators.
const std::vector<std::pair<std::string, CatalogKinds::Factory>>& CatalogKinds::All() { return Kinds(); }

} // namespace vz
