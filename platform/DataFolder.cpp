/*
 * Holds what the data folders share: the name check, the reading helpers built on the virtual Read
 * and Rename, and line splitting. It also has the atomic replacement of a file on disk and the
 * choice of the default folder. The reading helpers fold the failure states into an empty
 * optional, so a caller that must tell a missing file from a damaged one has to use Read.
 */
#include "platform/DataFolder.h"

#include "platform/DataFolderBase.h"
#include "platform/Log.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

namespace vz {

bool IsPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The length 3 is given because the set itself contains a NUL; without it the view would end
    // after the backslash.
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

bool AcceptFileName(std::string_view name, std::string_view action) {
    if (IsPlainFileName(name)) return true;
    // Control bytes (a NUL among them) show as '?' so the refusal stays one readable line.
    std::string shown;
    // The cast keeps bytes from 0x80 up, as in UTF-8 letters, from counting as negative and
    // turning into '?' where char is signed.
    for (char c : name.substr(0, 80)) shown += (static_cast<unsigned char>(c) < 0x20) ? '?' : c;
    Log::Error("DataFolder: refused to {} \"{}\": not a plain file name", action, shown);
    return false;
}

TextFile TooLargeFile(std::string_view name, std::uintmax_t size) {
    Log::Error("DataFolder: {} holds {} bytes, more than the game ever writes there ({} bytes at most); it is treated as damaged",
               name, size, kMaxDataFileBytes);
    return {FileRead::TooLarge, {}};
}

std::optional<std::string> IDataFolder::ReadText(std::string_view name) const {
    TextFile file = Read(name);
    if (file.state != FileRead::Read) return std::nullopt;
    // The move is spelled out because a member of a local is not moved implicitly on return.
    return std::move(file.text);
}

std::optional<std::vector<std::string>> IDataFolder::ReadLines(std::string_view name) const {
    auto text = ReadText(name);
    if (!text) return std::nullopt;
    return SplitLines(*text);
}

bool IDataFolder::KeepAside(std::string_view name) {
    const std::string aside = std::string(name) + ".bad";
    if (!Rename(name, aside)) return false;
    Log::Warning("DataFolder: the damaged {} is kept aside as {}", name, aside);
    return true;
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A CR goes only when an LF follows: \"a\\r\\nb\\r\" gives \"a\" and \"b\\r\".
        if (end != std::string_view::npos && !line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.emplace_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

namespace {

// Returns 0 or the errno of the first failing step.
int WriteDurably(const std::string& file, std::string_view content) {
    const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return errno;
    int error = 0;
    while (!content.empty()) {
        // write may take only part of the content, so the loop drops what was written and goes on;
        // an interrupted call is tried again.
        const ssize_t n = write(fd, content.data(), content.size());
        if (n >= 0) content.remove_prefix(static_cast<std::size_t>(n));
        else if (errno != EINTR) { error = errno; break; }
    }
    if (error == 0 && fsync(fd) != 0) error = errno;
    // The descriptor is closed even after a failure, but an earlier error is the one reported.
    if (close(fd) != 0 && error == 0) error = errno;
    return error;
}

} // namespace

int WriteFileAtomically(const std::string& path, std::string_view content) {
    // The temporary file sits beside the target because rename replaces atomically only within one
    // file system. The process id keeps two running processes from sharing it.
    const std::string temp = path + ".tmp-" + std::to_string(getpid());
    int error = WriteDurably(temp, content);
    if (error == 0 && rename(temp.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) {
        unlink(temp.c_str());
        return error;
    }
    // Makes the rename itself durable. The file is already replaced when this fails, so the
    // write still counts; a power cut might bring the old one back.
    const std::string folder = std::filesystem::path(path).parent_path().string();
    // A bare file name has an empty parent path, which means the current folder.
    const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        if (fsync(fd) != 0) Log::Warning("DataFolder: could not sync the folder after replacing {}: {}", path, std::strerror(errno));
        close(fd);
    }
    return 0;
}

std::string DefaultDataFolderPath() {
    namespace fs = std::filesystem;
    // Relative XDG paths are invalid and ignored, as the base-directory convention says.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
        return (fs::path(xdg) / "vezer").string();
    // An empty HOME counts as unset, leaving the fallback below, which depends on the working
    // directory.
    if (const char* home = std::getenv("HOME"); home && home[0] != '\0')
        return (fs::path(home) / ".local" / "share" / "vezer").string();
    return "./vezer-data";
}

} // namespace vz
