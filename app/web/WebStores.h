#pragma once
// The stores of the page: its data folder lives in the browser's storage (IndexedDB, mounted
// at the folder by page.js and copied back after every change and when the page is hidden),
// the preferences in that folder's "prefs.json" (platform/web/FilePreferences.h).
#include "app/runner/GameSession.h"

namespace vz {

SessionStores BrowserStores();

} // namespace vz
