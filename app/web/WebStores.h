#pragma once
// The stores of the page: its data folder lives in the browser's storage (IndexedDB, mounted
// at the folder by page.js and copied back after every change and when the page is hidden),
// the preferences in that folder's "prefs.json" (platform/web/FilePreferences.h).
#include "app/runner/GameSession.h"
#include "platform/web/StorageCopies.h"

#include <memory>

namespace vz {

// `copies`: the page's copies of the folder into the browser's storage, told of every change.
SessionStores BrowserStores(std::shared_ptr<StorageCopies> copies);

} // namespace vz
