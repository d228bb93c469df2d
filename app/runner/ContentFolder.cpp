/*
 * Finds the content folder from the option or the executable's path, and keeps the places tried so
 * that a failed search can be explained.
 */
#include "app/runner/ContentFolder.h"

#include "app/runner/InstallLayout.h"
#include "app/runner/RunOptions.h"

namespace vz {

namespace fs = std::filesystem;

namespace {

bool HoldsContent(const fs::path& folder) {
    std::error_code ec;
    // The error_code overloads turn an unreadable path into a plain no instead of an exception.
    return fs::is_directory(folder, ec) && fs::is_regular_file(folder / "build.json", ec);
}

} // namespace

std::string ContentSearch::Error() const {
    std::string text = "no content folder";
    // Two failed places A and B read "no content folder at A nor at B".
    for (std::size_t i = 0; i < lookedAt.size(); ++i) text += (i == 0 ? " at " : " nor at ") + lookedAt[i];
    return named ? text : text + "; give one with --content DIR";
}

ContentSearch FindContentFolder(const std::string& option, const fs::path& executable) {
    ContentSearch search;
    if (!option.empty()) {
        search.lookedAt.push_back(option);
        search.named = true;
        std::error_code ec;
        // A named folder need only be a directory; build.json is not asked for, and a bad name
        // never falls back to the installed content.
        if (fs::is_directory(option, ec)) search.folder = option;
        return search;
    }
    // Without its own path (no /proc), the folder it was started in is taken as the prefix.
    const fs::path from = executable.empty() ? fs::path("bin/vezer") : executable;
    // Normalizing works on the text alone, so symbolic links in the path are not resolved.
    const fs::path beside = (from.parent_path() / kContentFromExecutableFolder).lexically_normal();
    search.lookedAt.push_back(beside.string());
    if (HoldsContent(beside)) search.folder = beside.string();
    return search;
}

fs::path ExecutablePath() {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : self;
}

std::string ShippedContentDir() { return FindContentFolder({}, ExecutablePath()).folder; }

} // namespace vz
