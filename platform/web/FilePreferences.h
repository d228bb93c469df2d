#pragma once
// The preferences of the page in a browser: the same typed values as the desktop's SQLite
// store, kept as one JSON file ("prefs.json") in a data folder and written whole through the
// folder's atomic writes, so the file on disk is always one complete state. Every write is
// its own file write; `WriteTogether` makes its writes one (a kill leaves all or none). A
// write the folder refuses is logged with the key and undone in memory, so reads tell what
// the next start will see. A file that cannot be read as a store is moved aside to
// "prefs.json.corrupt-<UTC time>" with the error logged, and a fresh store is used.
//
// On the desktop it is built and tested like the rest of the platform layer; only the page
// uses it (its data folder lives in the browser's storage).
#include "platform/DataFolder.h"
#include "platform/Preferences.h"

#include <memory>

namespace vz {

// The store in `folder` (which it keeps). The folder's own file "prefs.json".
std::unique_ptr<IPreferences> OpenFilePreferences(std::unique_ptr<IDataFolder> folder);

} // namespace vz
