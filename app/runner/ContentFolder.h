#pragma once
// Where the game's content is. An installed vezer keeps it as installed programs keep their
// data: in <prefix>/share/vezer/content beside <prefix>/bin, found from the executable's own
// path, so the program can be installed anywhere, moved or packaged. A build tree has the
// same layout (build/share/vezer/content is a link to the source tree's content), so a
// developer build runs from where it was built. `--content` names any other folder.
#include <filesystem>
#include <string>
#include <vector>

namespace vz {

struct ContentSearch {
    std::string folder;                  // empty when no place holds content
    std::vector<std::string> lookedAt;   // the places tried, in order
    bool named = false;                  // the folder was given (--content)

    bool Found() const { return !folder.empty(); }
    // "no content folder at A", naming every place tried (and --content where none was given)
    std::string Error() const;
};

// `option` (the folder of --content) when given, as it is; else the first place beside
// `executable` that holds a content folder (one with its build list, build.json).
ContentSearch FindContentFolder(const std::string& option, const std::filesystem::path& executable);

// This process's executable (through /proc/self/exe); empty when it cannot be read.
std::filesystem::path ExecutablePath();

} // namespace vz
