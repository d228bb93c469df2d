// The desktop's stores, apart from the session so that the page (which has no SQLite) never
// links them.
#include "app/runner/GameSession.h"

namespace vz {

SessionStores DesktopStores() {
    return {[](const std::string& folder) { return OpenSqlitePreferences(folder); },
            [](const std::string& folder) { return OpenDataFolder(folder); }};
}

} // namespace vz
