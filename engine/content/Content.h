#pragma once
// The shipped designer data: the build list, scenes, templates, configuration assets and
// catalogues, read from a content folder through IResources (or given as JSON text by tests).
//
//   content/build.json             {"scenes": ["Boot", "Loading", …]}  → build indices
//   content/scenes/**/<Name>.json  {"objects": [ …root objects… ]}
//   content/templates/**/<Name>.json   one object description
//   content/assets/**/*.json       {"assets": [ {"type": …, "name": …, fields…} ]}
//   content/catalogs/<kind>.json   {"entries": {"name": {…}}}
//
// Scenes and templates are built once into dormant object trees and cached; loading a
// scene or spawning a template copies the cached tree.
#include "engine/content/Catalog.h"
#include "engine/core/DataRefs.h"
#include "engine/core/DataValue.h"
#include "platform/Resources.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace vz {

class Asset;
class Runtime;
class SceneObject;

class Content {
public:
    Content();
    ~Content();
    Content(const Content&) = delete;
    Content& operator=(const Content&) = delete;

    // The content's own folders and its build list, in the content folder.
    static constexpr const char* kScenesFolder = "scenes";
    static constexpr const char* kTemplatesFolder = "templates";
    static constexpr const char* kAssetsFolder = "assets";
    static constexpr const char* kCatalogsFolder = "catalogs";
    static constexpr const char* kBuildList = "build.json";

    // Indexes a content folder on disk; problems are logged (and kept in IndexErrors()).
    static std::unique_ptr<Content> FromFolder(const std::string& folder);
    // Indexes the content that `files` reads (`folder`: where it lies on disk, if it does).
    static std::unique_ptr<Content> FromResources(std::unique_ptr<IResources> files, std::string folder = {});
    const std::string& Folder() const { return _folder; }
    // What the content is read through (content given as text reads nothing through it).
    const IResources& Resources() const { return *_files; }
    const std::vector<std::string>& IndexErrors() const { return _indexErrors; }

    // ---- given as text (tests, tools)
    void AddScene(std::string name, std::string json);
    void AddTemplate(std::string name, std::string json);
    void AddAssets(std::string label, std::string json);
    void AddCatalog(std::string kind, std::string json);
    void SetBuildList(std::vector<std::string> scenes);

    // ---- scenes
    bool HasScene(std::string_view name) const;
    int BuildIndexOf(std::string_view name) const;              // -1 when not in the build
    const std::string* SceneAtBuildIndex(int index) const;
    int BuildSceneCount() const { return static_cast<int>(_buildList.size()); }
    // The scene's cached dormant tree (its roots are the container's children), built on
    // first use; null (errors logged) when it does not build.
    SceneObject* ScenePrototype(std::string_view name);

    // The names of every scene and template the content holds, sorted.
    std::vector<std::string> SceneNames() const;
    std::vector<std::string> TemplateNames() const;
    // A scene's or template's file as written (for checks that read the data itself); nothing
    // when there is none or it cannot be read.
    std::optional<std::string> SceneText(std::string_view name) const;
    std::optional<std::string> TemplateText(std::string_view name) const;

    // ---- templates
    bool HasTemplate(std::string_view name) const;
    SceneObject* TemplateRoot(std::string_view name);           // built on first use
    TemplateRef FindTemplate(std::string_view name);

    // ---- assets and catalogues
    Asset* FindAsset(std::string_view name) const;
    template <class T> T* FindAsset(std::string_view name) const { return dynamic_cast<T*>(FindAsset(name)); }
    template <class T> std::vector<T*> AssetsOfType() const {
        std::vector<T*> out;
        for (const auto& a : _assetOrder)
            if (auto* t = dynamic_cast<T*>(a)) out.push_back(t);
        return out;
    }
    const void* CatalogEntry(std::string_view kind, std::string_view name) const;
    template <class Entry> const Catalog<Entry>* GetCatalog() const {
        return dynamic_cast<const Catalog<Entry>*>(FindCatalog(Entry::Catalog));
    }
    template <class Entry> Catalog<Entry>* GetCatalog() {
        return dynamic_cast<Catalog<Entry>*>(FindCatalog(Entry::Catalog));
    }
    CatalogBase* FindCatalog(std::string_view kind) const;

    // Errors of everything loaded so far (asset and catalogue loading happens on Attach).
    const std::vector<std::string>& LoadErrors() const { return _loadErrors; }

    // Reads a content JSON file into designer data; null with `error` set on failure (a file
    // nested deeper than kMaxJsonDepth levels fails too).
    static constexpr int kMaxJsonDepth = 128;
    static std::optional<DataValue> ParseJson(std::string_view text, std::string& error);

    // ---- the runtime it serves (called by the runtime)
    void Attach(Runtime& runtime);
    void Detach();
    Runtime* GetRuntime() const { return _runtime; }

    struct Source {
        std::string path;                 // its path in the content folder, or
        std::optional<std::string> text;  // text given directly
    };

private:
    friend class PrototypeBuilder;
    std::optional<std::string> ReadSource(const Source& s, std::string& label) const;
    SceneObject* BuildFile(const Source& source, std::string_view name, bool isScene);
    void LoadAssets();
    void LoadCatalogs();
    void RecordErrors(const std::vector<std::string>& errors);

    std::unique_ptr<IResources> _files;
    std::string _folder;
    std::vector<std::string> _indexErrors;
    std::vector<std::string> _loadErrors;
    std::vector<std::string> _buildList;
    std::map<std::string, Source, std::less<>> _scenes;
    std::map<std::string, Source, std::less<>> _templates;
    std::vector<Source> _assetFiles;
    std::map<std::string, Source, std::less<>> _catalogFiles;

    Runtime* _runtime = nullptr;
    std::map<std::string, SceneObject*, std::less<>> _builtScenes;
    std::map<std::string, SceneObject*, std::less<>> _builtTemplates;
    std::set<std::string, std::less<>> _failed;          // built and failed: not retried
    std::vector<std::string> _building;                  // templates being built (cycles)
    std::map<std::string, std::unique_ptr<Asset>, std::less<>> _assets;
    std::vector<Asset*> _assetOrder;
    std::map<std::string, std::unique_ptr<CatalogBase>, std::less<>> _catalogs;
};

} // namespace vz
