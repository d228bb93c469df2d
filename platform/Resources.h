#pragma once
// Read-only text resources shipped in the content folder, by path without extension
// ("brimlo_settings" → content/resources/brimlo_settings.json).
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
};

// Resources below `<contentDir>/resources`.
std::unique_ptr<IResources> OpenResources(const std::string& contentDir);
// In-memory resources for tests: path → text.
class MemoryResources final : public IResources {
public:
    void Set(std::string path, std::string text) { _files[std::move(path)] = std::move(text); }
    std::optional<std::string> ReadText(std::string_view path) const override;
    std::vector<std::string> ListFolder(std::string_view folder) const override;
private:
    std::map<std::string, std::string, std::less<>> _files;
};

} // namespace vz
