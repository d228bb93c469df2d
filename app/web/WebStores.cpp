/*
 * Builds the page's stores so that data folders and preferences both open through one wrapper,
 * whose callback reports changes to the same shared copies object.
 */
#include "app/web/WebStores.h"

#include "app/web/Browser.h"
#include "platform/web/FilePreferences.h"
#include "platform/web/SyncedDataFolder.h"

namespace vz {

SessionStores BrowserStores(std::shared_ptr<StorageCopies> copies) {
    auto synced = [copies](const std::string& folder) {
        return MakeSyncedDataFolder(OpenDataFolder(folder), [copies] { copies->Changed(); });
    };
    return {[synced, copies](const std::string& folder) { return OpenFilePreferences(synced(folder), copies); }, synced};
}

} // namespace vz
