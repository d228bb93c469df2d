#include "app/web/WebStores.h"

#include "app/web/Browser.h"
#include "platform/web/FilePreferences.h"
#include "platform/web/SyncedDataFolder.h"

namespace vz {

SessionStores BrowserStores() {
    auto synced = [](const std::string& folder) { return MakeSyncedDataFolder(OpenDataFolder(folder), &browser::SyncStorage); };
    return {[synced](const std::string& folder) { return OpenFilePreferences(synced(folder)); }, synced};
}

} // namespace vz
