#pragma once
// The shipped content folder, read-only:
//
//   build.json                     the build list of scenes
//   scenes/ templates/ assets/ catalogs/   designer data (read by the content loader)
//   resources/                     text resources, by path without extension
//                                  ("brimlo_settings" → resources/brimlo_settings.json)
//
// Everything that reads the content folder reads it through here; only the file reader
// knows where the folder lies and how its paths map onto files.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vz {

class IResources {
public:
    virtual ~IResources() = default;
    virtual std::optional<std::string> ReadText(std::string_view path) const = 0;
    // Resource paths (without extension) of the files in a resource folder, sorted by name.
    virtual std::vector<std::string> ListFolder(std::string_view folder) const = 0;
    // Where a resource folder lies on disk, for the authoring commands that write into it
    // (it need not exist yet); empty when the resources are not files on disk.
    virtual std::string FolderOnDisk(std::string_view folder) const = 0;

    // The content folder's own files by their path in it ("build.json", "scenes/Room0.json").
    virtual std::optional<std::string> ReadFile(std::string_view path) const = 0;
    // The paths of the files below the folder `folder` (at any depth) whose names end in
    // `extension` (".json"), in path order (folder by folder); none when there is no such folder.
    virtual std::vector<std::string> ListFiles(std::string_view folder, std::string_view extension) const = 0;
};

// The content folder `contentDir` on disk.
std::unique_ptr<IResources> OpenResources(const std::string& contentDir);
// In-memory resources for tests: resource path → text, and content files by path.
class MemoryResources final : public IResources {
public:
    void Set(std::string path, std::string text) { _files[std::move(path)] = std::move(text); }
    void SetFile(std::string path, std::string text) { _contentFiles[std::move(path)] = std::move(text); }
    std::optional<std::string> ReadText(std::string_view path) const override;
    std::vector<std::string> ListFolder(std::string_view folder) const override;
    std::string FolderOnDisk(std::string_view) const override { return {}; }
    std::optional<std::string> ReadFile(std::string_view path) const override;
    std::vector<std::string> ListFiles(std::string_view folder, std::string_view extension) const override;
private:
    std::map<std::string, std::string, std::less<>> _files;
    std::map<std::string, std::string, std::less<>> _contentFiles;
};

} // namespace vz
