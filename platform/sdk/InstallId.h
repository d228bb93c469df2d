#pragma once
// Ids that belong to one install: made at random on the first start and kept in a small
// JSON file in the data folder ({"<key>": "<id>"}), so every later start of the same
// install reads the same id. A damaged file is replaced by a new id (logged).
#include <string>
#include <string_view>

namespace vz::sdk {

class InstallId {
public:
    static std::string LoadOrCreate(std::string_view fileName, std::string_view key);
    // A random version-4 UUID in lower-case hex ("xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx"),
    // drawn from the game's seeded generator so that a headless run repeats.
    static std::string NewUuid();
    static bool LooksLikeUuid(std::string_view text);
};

} // namespace vz::sdk
