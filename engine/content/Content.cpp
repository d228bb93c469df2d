/*
 * Turns JSON files and added JSON text into scenes, templates, assets and catalogues. A Content
 * starts from an index of names to sources; scenes and templates are built only when first asked
 * for and then kept, while catalogues and assets are read in Attach. Building needs the runtime
 * that Attach stores, and Detach gives the built objects back to it. Failures do not stop the
 * load: they are logged and collected, index problems in one list and load problems in another,
 * and the broken item is left out or looks unknown.
 */
#include "engine/content/Content.h"

#include "engine/content/Asset.h"
#include "engine/content/JsonReader.h"
#include "engine/content/PrototypeBuilder.h"
#include "engine/scene/Runtime.h"
#include "platform/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>

namespace vz {

namespace {

// The JSON library's words for why it refuses a text: the words content errors have always
// given (the reader only tells that it refuses).
class LibraryRefusal final : public nlohmann::json_sax<nlohmann::ordered_json> {
public:
    // Stays empty unless the parser calls parse_error, which is how RefusalOf tells that the
    // library accepted the text.
    std::string message;
    // Each event handler answers true, because false would end the parse before the library
    // reached the place it objects to.
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    // Keeps the library's text and ends the parse; the result of sax_parse itself is not looked
    // at.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        message = e.what();
        return false;
    }
};

// Why the reader refused `text`.
std::string RefusalOf(JsonReader::Result read, std::string_view text) {
    // Depth is answered here because the library sets no such limit: it would accept a deep but
    // well-formed text and leave no message.
    if (read == JsonReader::Result::TooDeep) return "nested deeper than " + std::to_string(Content::kMaxJsonDepth) + " levels";
    LibraryRefusal refusal;
    // The two flags make the library refuse anything after the first value and skip comments, so a
    // comment is never the reason it gives.
    nlohmann::ordered_json::sax_parse(text, &refusal, nlohmann::detail::input_format_t::json, true, true);
    // The fallback covers a text that the reader refuses and the library accepts.
    return refusal.message.empty() ? std::string("invalid JSON") : refusal.message;
}

// Every *.json below `folder` of the content, by file stem; a stem seen twice is an index error.
void IndexFolder(const IResources& files, std::string_view folder, const std::string& onDisk,
                 std::map<std::string, Content::Source, std::less<>>& out, std::vector<std::string>& errors, const char* what);

} // namespace

// Gives the value, or nullopt with the reason in `error`; on success `error` is left as it was.
// The library parses the text a second time only after a refusal, so good files don't pay for the
// wording of errors.
std::optional<DataValue> Content::ParseJson(std::string_view text, std::string& error) {
    // Building and freeing designer data recurse once per level, so a file nested thousands
    // deep would overflow the stack; the reader refuses it before (content needs a dozen).
    DataValue value;
    const JsonReader::Result read = JsonReader(kMaxJsonDepth).Read(text, value);
    if (read == JsonReader::Result::Read) return value;
    error = RefusalOf(read, text);
    return std::nullopt;
}

// The empty in-memory resources keep `_files` non-null for content made purely from Add… calls,
// since ReadSource uses it without a check.
Content::Content() : _files(std::make_unique<MemoryResources>()) {}

// Detach calls into the runtime, so an attached runtime must outlive this object unless Detach was
// called before.
Content::~Content() { Detach(); }

namespace {

// Where a content file lies on disk (the index names files so), or its path in the content.
std::string DiskPath(const std::string& folder, const std::string& path) {
    // Adds the slash only when it is needed: "content" and "content/" both turn "scenes/a.json"
    // into "content/scenes/a.json".
    if (folder.empty()) return path;
    return folder.back() == '/' ? folder + path : folder + "/" + path;
}

// Drops the folders and the last extension: "scenes/a/forest.night.json" gives "forest.night".
// Without a slash rfind returns npos, and npos + 1 wraps to 0, so the whole path counts as the
// name.
std::string StemOf(std::string_view path) {
    std::string_view name = path.substr(path.rfind('/') + 1);
    return std::string(name.substr(0, name.rfind('.')));
}

void IndexFolder(const IResources& files, std::string_view folder, const std::string& onDisk,
                 std::map<std::string, Content::Source, std::less<>>& out, std::vector<std::string>& errors, const char* what) {
    for (std::string& path : files.ListFiles(folder, ".json")) {
        std::string stem = StemOf(path);
        // Folders are not part of the name, so "a/x.json" and "b/x.json" collide. The path listed
        // first keeps the name, and the error shows both.
        if (auto it = out.find(stem); it != out.end()) {
            errors.push_back(std::string("two ") + what + " files are named \"" + stem + "\": " + DiskPath(onDisk, it->second.path) +
                             " and " + DiskPath(onDisk, path));
            continue;
        }
        // The missing text marks a source that ReadSource has to fetch from the resources.
        out.emplace(std::move(stem), Content::Source{std::move(path), std::nullopt});
    }
}

} // namespace

// A missing folder still gives a usable, empty Content whose index errors tell why. The error is
// logged here because the logging at the end of FromResources is not reached.
std::unique_ptr<Content> Content::FromFolder(const std::string& folder) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        auto c = std::make_unique<Content>();
        c->_folder = folder;
        c->_indexErrors.push_back("content folder \"" + folder + "\" does not exist");
        Log::Error("Content folder \"{}\" does not exist", folder);
        return c;
    }
    return FromResources(OpenResources(folder), folder);
}

std::unique_ptr<Content> Content::FromResources(std::unique_ptr<IResources> files, std::string folder) {
    auto c = std::make_unique<Content>();
    c->_files = std::move(files);
    c->_folder = std::move(folder);
    const IResources& r = *c->_files;
    IndexFolder(r, kScenesFolder, c->_folder, c->_scenes, c->_indexErrors, "scene");
    IndexFolder(r, kTemplatesFolder, c->_folder, c->_templates, c->_indexErrors, "template");
    // Assets are named inside their files, so these are a plain list and equal file names don't
    // clash.
    for (std::string& path : r.ListFiles(kAssetsFolder, ".json")) c->_assetFiles.push_back({std::move(path), std::nullopt});
    IndexFolder(r, kCatalogsFolder, c->_folder, c->_catalogFiles, c->_indexErrors, "catalogue");

    // The build list is optional: without the file it stays empty and no error is recorded.
    if (auto buildText = r.ReadFile(kBuildList)) {
        std::string err;
        auto doc = ParseJson(*buildText, err);
        const DataValue* scenes = doc ? doc->Find("scenes") : nullptr;
        if (!doc) c->_indexErrors.push_back("build.json: " + err);
        else if (!scenes || !scenes->IsArray()) c->_indexErrors.push_back("build.json: expected {\"scenes\": [names]}");
        else
            for (const auto& s : scenes->Items()) {
                // An entry that is not text takes no build index: in ["menu", 5, "level"], "level"
                // gets index 1.
                if (!s.IsString()) {
                    c->_indexErrors.push_back("build.json: a scene name is text");
                    continue;
                }
                if (!c->_scenes.count(s.AsString()))
                    c->_indexErrors.push_back("build.json: the scene \"" + s.AsString() + "\" has no file");
                // A scene without a file is reported but keeps its place, so the scenes after it
                // keep their indices. SceneAtBuildIndex answers null for it.
                c->_buildList.push_back(s.AsString());
            }
    }
    for (const auto& e : c->_indexErrors) Log::Error("Content: {}", e);
    return c;
}

// Added text replaces an indexed file or earlier text of the same name. A scene already built is
// not rebuilt, since ScenePrototype looks at its built ones first.
void Content::AddScene(std::string name, std::string json) { _scenes[std::move(name)] = Source{{}, std::move(json)}; }
void Content::AddTemplate(std::string name, std::string json) { _templates[std::move(name)] = Source{{}, std::move(json)}; }
// The label goes where a path would be; ReadSource uses it to name the text in errors.
void Content::AddAssets(std::string label, std::string json) { _assetFiles.push_back(Source{std::move(label), std::move(json)}); }
// Has to come before Attach, which is when the catalogue sources are read.
void Content::AddCatalog(std::string kind, std::string json) { _catalogFiles[std::move(kind)] = Source{{}, std::move(json)}; }
void Content::SetBuildList(std::vector<std::string> scenes) { _buildList = std::move(scenes); }

bool Content::HasScene(std::string_view name) const { return _scenes.count(name) > 0; }
bool Content::HasTemplate(std::string_view name) const { return _templates.count(name) > 0; }

// A scene listed twice gives its first index; one not listed gives -1.
int Content::BuildIndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < _buildList.size(); ++i)
        if (_buildList[i] == name) return static_cast<int>(i);
    return -1;
}

// Null for an index out of range and for a listed scene that has no source. The pointer leads into
// the build list, so it is good only until SetBuildList replaces that list.
const std::string* Content::SceneAtBuildIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(_buildList.size())) return nullptr;
    const std::string& name = _buildList[static_cast<std::size_t>(index)];
    return _scenes.count(name) ? &name : nullptr;
}

namespace {
template <class Map> std::vector<std::string> NamesOf(const Map& sources) {
    std::vector<std::string> names;
    for (const auto& [name, _] : sources) names.push_back(name);
    return names;
}
} // namespace

std::vector<std::string> Content::SceneNames() const { return NamesOf(_scenes); }
std::vector<std::string> Content::TemplateNames() const { return NamesOf(_templates); }

// Gives the raw JSON, neither parsed nor built. An unknown name and a failed read both give
// nullopt; the label ReadSource asks for is dropped.
std::optional<std::string> Content::SceneText(std::string_view name) const {
    auto it = _scenes.find(name);
    std::string label;
    return it == _scenes.end() ? std::nullopt : ReadSource(it->second, label);
}

std::optional<std::string> Content::TemplateText(std::string_view name) const {
    auto it = _templates.find(name);
    std::string label;
    return it == _templates.end() ? std::nullopt : ReadSource(it->second, label);
}

// `label` goes in and out. For text, a label the caller gave is kept, else the source's path is
// used, else "(text)". For a file it is overwritten with the path before reading, so the caller
// can name the file even when the read fails.
std::optional<std::string> Content::ReadSource(const Source& s, std::string& label) const {
    if (s.text) {
        if (label.empty()) label = s.path.empty() ? std::string("(text)") : s.path;
        return s.text;
    }
    label = s.path;
    return _files->ReadFile(s.path);
}

void Content::RecordErrors(const std::vector<std::string>& errors) {
    for (const auto& e : errors) {
        Log::Error("{}", e);
        _loadErrors.push_back(e);
    }
}

// Reads, parses and builds one source, with no caching of its own; ScenePrototype and TemplateRoot
// do that. Null when no runtime is attached or the read, parse or build fails.
SceneObject* Content::BuildFile(const Source& source, std::string_view name, bool isScene) {
    if (!_runtime) return nullptr;
    // Text gets a label shaped like a file path, so its errors read like those of a file. For a
    // file it stays empty until ReadSource fills it.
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
    // Recorded whether or not an object was built, so a non-null result does not mean that there
    // were no errors.
    RecordErrors(builder.Errors());
    return built;
}

// Builds the scene at the first request and hands out the same object afterwards. Call it after
// Attach: a request for a known scene without a runtime also counts as a failure and is
// remembered.
SceneObject* Content::ScenePrototype(std::string_view name) {
    if (auto it = _builtScenes.find(name); it != _builtScenes.end()) return it->second;
    auto src = _scenes.find(name);
    // A failed name is not tried again, so its errors are recorded once. The prefix keeps a scene
    // and a template of the same name apart in the shared set.
    if (src == _scenes.end() || _failed.count("scene:" + std::string(name))) return nullptr;
    SceneObject* built = BuildFile(src->second, name, true);
    if (!built) {
        _failed.insert("scene:" + std::string(name));
        return nullptr;
    }
    _builtScenes.emplace(std::string(name), built);
    return built;
}

SceneObject* Content::TemplateRoot(std::string_view name) {
    if (auto it = _builtTemplates.find(name); it != _builtTemplates.end()) return it->second;
    auto src = _templates.find(name);
    if (src == _templates.end() || _failed.count("template:" + std::string(name))) return nullptr;
    // `_building` holds the templates under construction, outermost first. If "a" uses "b" and "b"
    // uses "a", it holds a, b when "a" is asked for again; without this check the builds would
    // recurse without end. The inner request gets null and does not mark the name as failed; the
    // outer build's result decides that.
    if (std::find(_building.begin(), _building.end(), name) != _building.end()) {
        RecordErrors({"templates/" + std::string(name) + ".json: the template uses itself"});
        return nullptr;
    }
    _building.emplace_back(name);
    SceneObject* built = BuildFile(src->second, name, false);
    _building.pop_back();
    if (!built) {
        _failed.insert("template:" + std::string(name));
        return nullptr;
    }
    // Entered only once the build is over, so a half-built template is never handed out from here.
    _builtTemplates.emplace(std::string(name), built);
    return built;
}

// May build the template on the spot. An unknown or broken one gives an empty reference.
TemplateRef Content::FindTemplate(std::string_view name) {
    SceneObject* root = TemplateRoot(name);
    if (!root) return {};
    return TemplateRef{std::string(name), ObjectRef(root)};
}

// The asset stays owned by this Content; null when the name is unknown.
Asset* Content::FindAsset(std::string_view name) const {
    auto it = _assets.find(name);
    return it == _assets.end() ? nullptr : it->second.get();
}

CatalogBase* Content::FindCatalog(std::string_view kind) const {
    auto it = _catalogs.find(kind);
    return it == _catalogs.end() ? nullptr : it->second.get();
}

// Null both for an unknown kind and for an unknown name; AssetContext reports the two alike.
const void* Content::CatalogEntry(std::string_view kind, std::string_view name) const {
    CatalogBase* c = FindCatalog(kind);
    return c ? c->Find(name) : nullptr;
}

// ---- assets and catalogues ---------------------------------------------------------------

namespace {
// Resolves the references met while catalogues and assets are read, by asking the Content being
// loaded. A failed lookup records an error and gives null, so reading can go on and report further
// mistakes.
class AssetContext final : public DataContext {
public:
    explicit AssetContext(Content& c) : _content(c) {}
    SceneObject* ResolveObject(std::string_view ref, std::string_view*) override {
        Error("a configuration asset cannot refer to scene objects (\"" + std::string(ref) + "\")");
        return nullptr;
    }
    SceneObject* ResolveTemplate(std::string_view name) override {
        // This can build a template in the middle of loading, which is why Attach stores the
        // runtime before it loads anything.
        SceneObject* r = _content.TemplateRoot(name);
        if (!r) Error("unknown or broken template \"" + std::string(name) + "\"");
        return r;
    }
    Asset* ResolveAsset(std::string_view name) override {
        // During the second pass of LoadAssets the asset found may not have its fields yet; only
        // its address can be relied on.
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
    // Each declared kind gets a catalogue even without a file, so a lookup finds an empty one. One
    // that exists already is kept, so pointers to its entries stay good.
    for (const auto& [kind, factory] : CatalogKinds::All())
        if (!_catalogs.count(kind)) _catalogs[kind] = factory();
    // Sources are read in order of kind name, and a lookup sees only what is loaded so far: an
    // entry can refer to kinds sorted before its own.
    for (const auto& [kind, source] : _catalogFiles) {
        auto it = _catalogs.find(kind);
        std::string label = source.text ? "catalogs/" + kind + ".json" : std::string();
        if (it == _catalogs.end()) {
            // ReadSource has not run yet, so a file's label is still empty and its path is put
            // together here.
            RecordErrors({(label.empty() ? DiskPath(_folder, source.path) : label) + ": no catalogue kind \"" + kind + "\" exists"});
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
            // The scope must live through Load, so that errors inside the entries carry "entries"
            // in their path.
            auto s = ctx.Push("entries");
            it->second->Load(*entries, ctx);
        }
        RecordErrors(ctx.Errors());
    }
}

// Works in two passes over the parsed files: the first makes and names the assets, the second
// fills in their fields.
void Content::LoadAssets() {
    struct Pending {
        Asset* asset;
        // Points into `docs`, which therefore must not grow once the first pass has begun and must
        // live until the second ends.
        const DataValue* desc;
        std::string path;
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
            continue;
        }
        // Documents and labels are added together and a broken file adds neither, so one index
        // serves both: if the second of three files is broken, index 1 is the third file in each.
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
            // SIZE_MAX marks a lone asset that is the whole document, so its errors carry no
            // "assets" index.
            indices.push_back(SIZE_MAX);
        } else {
            ctx.Error("expected {\"assets\": [ … ]} or one asset with \"type\"");
        }
        for (std::size_t k = 0; k < list.size(); ++k) {
            // Optional, because only assets from a list get the two path steps. They are undone at
            // the end of each round, also on `continue`, the index before "assets".
            std::optional<DataContext::PathScope> s1, s2;
            if (indices[k] != SIZE_MAX) {
                s1.emplace(ctx, "assets");
                s2.emplace(ctx, indices[k]);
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
            // Names are shared by all asset files and types, so this also catches a repeat in
            // another file.
            if (_assets.count(name->AsString())) {
                ctx.Error("the asset name \"" + name->AsString() + "\" is used twice; the first is kept");
                continue;
            }
            std::unique_ptr<Asset> asset(info->makeAsset());
            asset->_assetName = name->AsString();
            asset->_type = info;
            // The path is saved so that an error in the second pass points to the same place in
            // the file.
            pending.push_back({asset.get(), &a, ctx.SavedPath(), d});
            _assetOrder.push_back(asset.get());
            // Moving the owner does not move the asset, so the raw pointers stored just before
            // stay good.
            _assets.emplace(name->AsString(), std::move(asset));
        }
        RecordErrors(ctx.Errors());
    }
    // Pass 2: their fields.
    for (const Pending& p : pending) {
        AssetContext ctx(*this);
        ctx.SetFile(labels[p.doc]);
        ctx.RestorePath(p.path);
        // An asset whose fields give errors stays registered, and references to it still resolve.
        PrototypeBuilder::ReadFields(ctx, p.asset, p.asset->Type(), true, *p.desc, true);
        RecordErrors(ctx.Errors());
    }
}

// Catalogues come before assets because asset fields may name catalogue entries. The runtime comes
// first because resolving a template builds it.
void Content::Attach(Runtime& runtime) {
    _runtime = &runtime;
    LoadCatalogs();
    LoadAssets();
}

// Does nothing when no runtime is attached, so the destructor may follow an explicit call. The
// built maps are emptied because their objects are gone; catalogues and assets belong to this
// Content and remain.
void Content::Detach() {
    if (!_runtime) return;
    for (auto& [_, root] : _builtScenes) _runtime->DestroyDormant(root);
    for (auto& [_, root] : _builtTemplates) _runtime->DestroyDormant(root);
    _builtScenes.clear();
    _builtTemplates.clear();
    _runtime = nullptr;
}

// ---- catalogue kinds ---------------------------------------------------------------------

namespace {
// A static inside the function is made at its first use, so kinds can be declared even while other
// globals are still being set up.
std::vector<std::pair<std::string, CatalogKinds::Factory>>& Kinds() {
    static std::vector<std::pair<std::string, CatalogKinds::Factory>> kinds;
    return kinds;
}
} // namespace

// The first declaration of a name wins; a repeat is ignored without an error.
void CatalogKinds::Add(std::string name, Factory factory) {
    for (auto& [n, f] : Kinds())
        if (n == name) return;
    Kinds().emplace_back(std::move(name), std::move(factory));
}

const std::vector<std::pair<std::string, CatalogKinds::Factory>>& CatalogKinds::All() { return Kinds(); }

} // namespace vz
