/*
 * Decides which names may be used inside a data folder, cuts text into lines and works out where
 * the folder lies by default. AcceptFileName wraps IsPlainFileName and adds the log line for a
 * refusal, so callers need only return on false. None of this touches the disk.
 */
#include "platform/DataFolder.h"

#include "platform/DataFolderBase.h"
#include "platform/Log.h"

#include <cstdlib>
#include <filesystem>

namespace vz {

bool IsPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The explicit length 3 keeps the NUL in the set; a bare literal would end before it.
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

bool AcceptFileName(std::string_view name, std::string_view action) {
    if (IsPlainFileName(name)) return true;
    // Control bytes (a NUL among them) show as '?' so the refusal stays one readable line.
    std::string shown;
    for (char c : name.substr(0, 80)) shown += (static_cast<unsigned char>(c) < 0x20) ? '?' : c;
    Log::Error("DataFolder: refused to {} \"{}\": not a plain file name", action, shown);
    return false;
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // Only a CR that stood before an LF goes: "a\r\nb\r" gives "a" and "b\r".
        if (end != std::string_view::npos && !line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.emplace_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

std::string DefaultDataFolderPath() {
    namespace fs = std::filesystem;
    // Relative XDG paths are invalid and ignored, as the base-directory convention says.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
        return (fs::path(xdg) / "vezer").string();
    if (const char* home = std::getenv("HOME"); home && home[0] != '\0')
        return (fs::path(home) / ".local" / "share" / "vezer").string();
    return "./vezer-data";
}

} // namespace vz
