#pragma once
// A data folder that tells after every change it made: each write, deletion and rename that
// succeeded (a damaged file kept aside among them) calls `changed` (the page copies its folder
// into the browser's storage then). A failed change tells nothing; reads pass through
// untouched, with what they found (missing, unreadable, too large).
#include "platform/DataFolder.h"

#include <functional>
#include <memory>

namespace vz {

std::unique_ptr<IDataFolder> MakeSyncedDataFolder(std::unique_ptr<IDataFolder> folder, std::function<void()> changed);

} // namespace vz
