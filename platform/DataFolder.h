#pragma once
// Whole-file access to the app's persistent data folder. File names are plain names
// inside the folder; writes are atomic (temporary file, flush, fsync, rename).
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vz {

class IDataFolder {
public:
    virtual ~IDataFolder() = default;
    virtual const std::string& Path() const = 0;
    virtual bool Exists(std::string_view name) const = 0;
    // Empty optional when the file is missing or unreadable (unreadable is logged).
    virtual std::optional<std::string> ReadText(std::string_view name) const = 0;
    // Lines without their terminators; a CR before the LF is dropped; no final empty line.
    virtual std::optional<std::vector<std::string>> ReadLines(std::string_view name) const = 0;
    // False (and an error logged with the file name and the system's reason) on failure.
    virtual bool WriteText(std::string_view name, std::string_view content) = 0;
    virtual bool Delete(std::string_view name) = 0;        // true when absent afterwards
    virtual bool Rename(std::string_view from, std::string_view to) = 0;
};

// Real folder on disk (created when missing).
std::unique_ptr<IDataFolder> OpenDataFolder(const std::string& path);
// In-memory folder for tests.
std::unique_ptr<IDataFolder> MakeMemoryDataFolder();

// `$XDG_DATA_HOME/vezer` (when set to an absolute path), or `~/.local/share/vezer`, or
// `./vezer-data` when there is no home folder either.
std::string DefaultDataFolderPath();

// True when `name` is a plain file name (no separators, not "." or "..", not empty, no NUL).
bool IsPlainFileName(std::string_view name);

// The lines of a text as ReadLines gives them: split on LF, a CR before the LF dropped, no
// final empty line for a text that ends with LF.
std::vector<std::string> SplitLines(std::string_view text);

} // namespace vz
