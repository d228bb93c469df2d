/*
 * Decorates a data folder it owns: calls are forwarded to the inner folder, and the callback runs
 * synchronously, before the caller of the changing method gets its result.
 */
#include "platform/web/SyncedDataFolder.h"

namespace vz {
namespace {

class SyncedDataFolder final : public IDataFolder {
public:
    SyncedDataFolder(std::unique_ptr<IDataFolder> folder, std::function<void()> changed)
        : _folder(std::move(folder)), _changed(std::move(changed)) {}

    const std::string& Path() const override { return _folder->Path(); }
    bool Exists(std::string_view name) const override { return _folder->Exists(name); }
    TextFile Read(std::string_view name) const override { return _folder->Read(name); }
    bool WriteText(std::string_view name, std::string_view content) override { return Told(_folder->WriteText(name, content)); }
    bool Delete(std::string_view name) override {
        // Must be asked before the deletion, since afterwards a removed file and one that was
        // never there look alike. If the name was absent, even a true result skips the callback,
        // as nothing changed.
        const bool was = _folder->Exists(name);
        const bool gone = _folder->Delete(name);
        return was ? Told(gone) : gone;
    }
    bool Rename(std::string_view from, std::string_view to) override { return Told(_folder->Rename(from, to)); }

private:
    bool Told(bool done) {
        // An empty callback is allowed; calling it unchecked would throw std::bad_function_call.
        if (done && _changed) _changed();
        return done;
    }

    std::unique_ptr<IDataFolder> _folder;
    std::function<void()> _changed;
};

} // namespace

std::unique_ptr<IDataFolder> MakeSyncedDataFolder(std::unique_ptr<IDataFolder> folder, std::function<void()> changed) {
    return std::make_unique<SyncedDataFolder>(std::move(folder), std::move(changed));
}

} // namespace vz
