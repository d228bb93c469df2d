#pragma once
// The preferences of the page in a browser: the same typed values as the desktop's SQLite
// store, kept as one JSON file ("prefs.json") in a data folder and written whole through the
// folder's atomic writes, so the file on disk is always one complete state. Every write is
// its own file write; `WriteTogether` makes its writes one (a kill leaves all or none).
//
// It keeps the desktop store's promises (platform/Preferences.h): a write the folder refuses
// stays in memory (the game reads what it wrote), waits, and goes with the next save the
// folder takes; the player is told once, and told when saving works again; UnsavedChanges
// counts what waits. Only a damaged file (not a store, or larger than any the game writes)
// is moved aside, to "prefs.json.corrupt-<UTC time>", for a fresh store; a file that cannot
// be read is left as it is and never written over (the game plays on in memory), as is a
// damaged one that cannot be moved.
//
// The page's folder lasts only once it has been copied into the browser's storage
// (StorageCopies): a write the folder took still counts as unsaved until the copy that took it
// has ended well, and when the storage could not be read at the start, nothing is written.
//
// On the desktop it is built and tested like the rest of the platform layer; only the page
// uses it (its data folder lives in the browser's storage).
#include "platform/DataFolder.h"
#include "platform/Preferences.h"

#include <memory>

namespace vz {

class StorageCopies;

// The store in `folder` (which it keeps). The folder's own file "prefs.json". `copies`: the
// folder's copies into lasting storage, when its writes last only through them (the folder
// tells them of its changes: MakeSyncedDataFolder).
std::unique_ptr<IPreferences> OpenFilePreferences(std::unique_ptr<IDataFolder> folder,
                                                  std::shared_ptr<const StorageCopies> copies = nullptr);

} // namespace vz
