#pragma once
// What the data-folder implementations share (internal to the platform layer).
#include "platform/DataFolder.h"

namespace vz {

// True for a plain file name; otherwise logs that `action` on `name` was refused.
bool AcceptFileName(std::string_view name, std::string_view action);

class DataFolderBase : public IDataFolder {
public:
    std::optional<std::vector<std::string>> ReadLines(std::string_view name) const override {
        auto text = ReadText(name);
        if (!text) return std::nullopt;
        return SplitLines(*text);
    }
};

} // namespace vz
