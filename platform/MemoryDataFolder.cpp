/*
 * Keeps a data folder as a map from file name to content, so nothing outlives the object. Names
 * pass the same AcceptFileName check as in the disk version, and the answers for missing and too
 * large files match it too.
 */
#include "platform/DataFolder.h"

#include "platform/DataFolderBase.h"
#include "platform/Log.h"

#include <map>

namespace vz {
namespace {

class MemoryDataFolder final : public IDataFolder {
public:
    const std::string& Path() const override { return _path; }

    bool Exists(std::string_view name) const override {
        return AcceptFileName(name, "look for") && _files.find(name) != _files.end();
    }
    TextFile Read(std::string_view name) const override {
        if (!AcceptFileName(name, "read")) return {FileRead::Unreadable, {}};
        auto it = _files.find(name);
        if (it == _files.end()) return {FileRead::Missing, {}};
        // WriteText takes content of any length, so the bound shows only here, when the file is
        // read back.
        if (it->second.size() > kMaxDataFileBytes) return TooLargeFile(name, it->second.size());
        return {FileRead::Read, it->second};
    }
    bool WriteText(std::string_view name, std::string_view content) override {
        if (!AcceptFileName(name, "write")) return false;
        _files.insert_or_assign(std::string(name), std::string(content));
        return true;
    }
    bool Delete(std::string_view name) override {
        if (!AcceptFileName(name, "delete")) return false;
        // A missing file counts as deleted, so the answer is still true.
        if (auto it = _files.find(name); it != _files.end()) _files.erase(it);
        return true;
    }
    bool Rename(std::string_view from, std::string_view to) override {
        if (!AcceptFileName(from, "rename") || !AcceptFileName(to, "rename to")) return false;
        auto it = _files.find(from);
        if (it == _files.end()) {
            Log::Error("DataFolder: could not rename {} to {}: No such file or directory", from, to);
            return false;
        }
        // The content is taken out and the old entry erased before the insert, so renaming a file
        // to its own name keeps it; erasing last would lose it. An existing target is replaced.
        std::string content = std::move(it->second);
        _files.erase(it);
        _files.insert_or_assign(std::string(to), std::move(content));
        return true;
    }

private:
    std::string _path = "memory:";
    // std::less<> lets find take a string_view without building a string first.
    std::map<std::string, std::string, std::less<>> _files;
};

} // namespace

std::unique_ptr<IDataFolder> MakeMemoryDataFolder() { return std::make_unique<MemoryDataFolder>(); }

} // namespace vz
