#pragma once
// Whole-file access to the app's persistent data folder. File names are plain names
// inside the folder; writes are atomic (temporary file, flush, fsync, rename).
//
// Nothing of the player's is ever thrown away on a guess: a file that cannot be read (the
// disk reports an error, it may not be read) stays where it is and the caller goes on
// without it; only a file that is damaged — it does not parse, or it is larger than any
// file the game writes — is kept aside (`KeepAside`), never deleted.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vz {

// The most the game reads of one file of the data folder. The files it writes hold a few
// kilobytes (chapters.txt, timers.txt, house.txt), so a larger file is damaged, and reading
// it whole could take the memory of the device.
inline constexpr std::size_t kMaxDataFileBytes = 1 << 20;

// What reading a file found.
enum class FileRead {
    Read,         // `text` holds the whole file
    Missing,      // there is no such file (not an error)
    Unreadable,   // it is there but cannot be read (logged): leave it alone
    TooLarge,     // larger than kMaxDataFileBytes (logged): damaged
};

struct TextFile {
    FileRead state = FileRead::Missing;
    std::string text;
};

class IDataFolder {
public:
    virtual ~IDataFolder() = default;
    virtual const std::string& Path() const = 0;
    virtual bool Exists(std::string_view name) const = 0;
    virtual TextFile Read(std::string_view name) const = 0;
    // The text, or nothing when the file is missing, unreadable or too large.
    std::optional<std::string> ReadText(std::string_view name) const;
    // Lines without their terminators; a CR before the LF is dropped; no final empty line.
    std::optional<std::vector<std::string>> ReadLines(std::string_view name) const;
    // False (and an error logged with the file name and the reason) on failure.
    virtual bool WriteText(std::string_view name, std::string_view content) = 0;
    virtual bool Delete(std::string_view name) = 0;        // true when absent afterwards
    virtual bool Rename(std::string_view from, std::string_view to) = 0;
    // A damaged file goes to "<name>.bad" (replacing an older one there) for a look later;
    // logged. False when it could not be moved.
    bool KeepAside(std::string_view name);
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

// Replaces the file at `path` with `content` the way the data folder writes: a temporary
// file beside it ("<path>.tmp-<pid>"), written, flushed and fsynced, renamed over the
// target, then the folder synced. A crash leaves the old or the new content, never a mix;
// a failure removes the temporary file. Returns 0 or the errno of the step that failed.
int WriteFileAtomically(const std::string& path, std::string_view content);

} // namespace vz
