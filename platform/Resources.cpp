/*
 * Serves the content folder in two forms, one that maps paths onto files on disk and one that
 * answers from two in-memory maps. Both keep text resources, addressed without an extension, apart
 * from content files, addressed by their exact name. Reads and listings pass the caller's path
 * through AcceptResourcePath before they touch a file or a map, and folder names lose their
 * trailing slashes first. A refused path and a missing one give the same empty answer, but only
 * the refusal is logged. Listings have a fixed order, whatever order the disk returns entries in.
 */
#include "platform/Resources.h"

#include "platform/Log.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace vz {
namespace {

namespace fs = std::filesystem;

// Resource paths come from content and code; none may climb out of the resource folder.
bool AcceptResourcePath(std::string_view path, bool allowEmpty) {
    if (path.empty() && allowEmpty) return true;
    std::string_view why;
    if (path.empty()) why = "empty path";
    else if (path.find('\0') != std::string_view::npos) why = "contains a NUL byte";
    else if (path.find('\\') != std::string_view::npos) why = "contains a backslash";
    else if (path.front() == '/') why = "absolute path";
    else {
        // Compares whole components, so "a/../b" is refused at its second step while "a..b" passes
        // as an ordinary name.
        std::string_view rest = path;
        while (!rest.empty()) {
            const std::size_t slash = rest.find('/');
            if (rest.substr(0, slash) == "..") { why = "contains a .. component"; break; }
            if (slash == std::string_view::npos) break;
            rest.remove_prefix(slash + 1);
        }
    }
    if (why.empty()) return true;
    // The path may hold anything, so the message shows at most 120 bytes and turns control bytes
    // into '?', which keeps it on one line.
    std::string shown;
    for (char c : path.substr(0, 120)) shown += (static_cast<unsigned char>(c) < 0x20) ? '?' : c;
    Log::Error("Resources: refused the path \"{}\": {}", shown, why);
    return false;
}

// Only trailing slashes go: "scenes//" becomes "scenes", and "/" becomes the empty path, which
// means the top folder. "/scenes" keeps its slash and is then refused as absolute.
std::string_view TrimSlashes(std::string_view folder) {
    while (!folder.empty() && folder.back() == '/') folder.remove_suffix(1);
    return folder;
}

// Folder by folder: "a/b.json" before "a.json", as the paths' parts compare.
bool PathBefore(std::string_view x, std::string_view y) {
    const std::size_t n = std::min(x.size(), y.size());
    for (std::size_t i = 0; i < n; ++i) {
        // At the first difference '/' ranks below every other byte. Plain byte order would put
        // "a.json" before "a/b.json", because '.' is 0x2E and '/' is 0x2F.
        if (x[i] == y[i]) continue;
        if (x[i] == '/') return true;
        if (y[i] == '/') return false;
        return static_cast<unsigned char>(x[i]) < static_cast<unsigned char>(y[i]);
    }
    return x.size() < y.size();
}

// The name's extension as the file system sees it (a name that starts with its only dot has none).
std::string_view ExtensionOf(std::string_view path) {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name.
    const std::string_view name = path.substr(path.rfind('/') + 1);
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || name == "..") return {};
    return name.substr(dot);
}

class FileResources final : public IResources {
public:
    explicit FileResources(const std::string& contentDir) : _content(contentDir), _root(_content / "resources") {}

    // "<path>.json" first, then the exact name, then "<path>.txt".
    std::optional<std::string> ReadText(std::string_view path) const override {
        if (!AcceptResourcePath(path, false)) return std::nullopt;
        const std::string base = (_root / fs::path(std::string(path))).string();
        // The suffix is appended, not swapped in, so "v1.2" looks for "v1.2.json" first.
        for (const std::string& candidate : {base + ".json", base, base + ".txt"}) {
            std::error_code ec;
            if (!fs::is_regular_file(candidate, ec)) continue;
            std::ifstream in(candidate, std::ios::binary);
            std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            // A file that fails to open also yields an empty text, so the stream is checked before
            // the text is believed. A candidate that exists but cannot be read ends the search;
            // falling through to the next would hide the error behind another file's text.
            if (in.is_open() && !in.bad()) return text;
            Log::Error("Resources: could not read {}", candidate);
            return std::nullopt;
        }
        return std::nullopt;
    }

    // Only files that ReadText can reach by the listed path are listed: ".json" and ".txt"
    // files by their stem, files without an extension by their name. Hidden files and other
    // extensions (editor and packaging leftovers) are not resources.
    std::vector<std::string> ListFolder(std::string_view folder) const override {
        folder = TrimSlashes(folder);
        std::vector<std::string> paths;
        if (!AcceptResourcePath(folder, true)) return paths;
        const std::string prefix = folder.empty() ? std::string() : std::string(folder) + "/";
        std::error_code ec;
        // With the error code given, a missing folder makes an end iterator, so the list is simply
        // empty.
        for (const auto& entry : fs::directory_iterator(_root / std::string(folder), ec)) {
            std::error_code typeError;
            if (!entry.is_regular_file(typeError)) continue;
            const fs::path name = entry.path().filename();
            const std::string text = name.string();
            if (text.empty() || text.front() == '.') continue;
            const std::string extension = name.extension().string();
            if (extension.empty()) paths.push_back(prefix + text);
            else if (extension == ".json" || extension == ".txt") paths.push_back(prefix + name.stem().string());
        }
        // std::string orders by unsigned bytes: the same order on every machine and locale.
        std::sort(paths.begin(), paths.end());
        // "a.json" and "a.txt" both list as "a", and ReadText("a") reads the .json one. unique
        // drops only neighbours, so the sort has to come first.
        paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
        return paths;
    }

    // Builds the path without looking at the disk, so the folder may not exist. An empty string
    // means the path was refused.
    std::string FolderOnDisk(std::string_view folder) const override {
        folder = TrimSlashes(folder);
        if (!AcceptResourcePath(folder, true)) return {};
        return (folder.empty() ? _root : _root / std::string(folder)).string();
    }

    // Takes the exact name below the content folder and tries no extensions. A missing file is
    // silent; one that exists but cannot be read is logged.
    std::optional<std::string> ReadFile(std::string_view path) const override {
        if (!AcceptResourcePath(path, false)) return std::nullopt;
        const fs::path file = _content / std::string(path);
        std::error_code ec;
        if (!fs::is_regular_file(file, ec)) return std::nullopt;
        std::ifstream in(file, std::ios::binary);
        std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (in.is_open() && !in.bad()) return text;
        Log::Error("Resources: could not read {}", file.string());
        return std::nullopt;
    }

    std::vector<std::string> ListFiles(std::string_view folder, std::string_view extension) const override {
        folder = TrimSlashes(folder);
        std::vector<std::string> paths;
        if (!AcceptResourcePath(folder, true)) return paths;
        const fs::path dir = folder.empty() ? _content : _content / std::string(folder);
        std::error_code ec;
        if (!fs::is_directory(dir, ec)) return paths;
        // An error while stepping ends the walk and keeps the paths found so far. Links to folders
        // are not followed.
        for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            std::error_code typeError;
            // The paths are relative to the content folder even when a subfolder is listed, so
            // each can be passed to ReadFile as it stands. The extension includes its dot and must
            // match in case.
            if (it->is_regular_file(typeError) && it->path().extension() == extension)
                paths.push_back(it->path().lexically_relative(_content).generic_string());
        }
        std::sort(paths.begin(), paths.end(), PathBefore);
        return paths;
    }

private:
    // Must stay declared before _root, whose initializer reads it.
    fs::path _content;
    fs::path _root;
};

} // namespace

// Only builds paths, so a content folder that does not exist shows up later as empty reads and
// listings.
std::unique_ptr<IResources> OpenResources(const std::string& contentDir) {
    return std::make_unique<FileResources>(contentDir);
}

// Looks up the exact key with no extensions tried, so a text must be stored under the path it is
// read by.
std::optional<std::string> MemoryResources::ReadText(std::string_view path) const {
    if (!AcceptResourcePath(path, false)) return std::nullopt;
    auto it = _files.find(path);
    if (it == _files.end()) return std::nullopt;
    return it->second;
}

std::vector<std::string> MemoryResources::ListFolder(std::string_view folder) const {
    folder = TrimSlashes(folder);
    std::vector<std::string> paths;
    if (!AcceptResourcePath(folder, true)) return paths;
    const std::string prefix = folder.empty() ? std::string() : std::string(folder) + "/";
    // Keys with the same prefix are neighbours in the map, so the walk starts at the first and
    // stops at the first key without it. An empty prefix matches every key.
    for (auto it = _files.lower_bound(prefix); it != _files.end(); ++it) {
        const std::string& path = it->first;
        if (path.compare(0, prefix.size(), prefix) != 0) break;
        // A further slash means a deeper folder: for "a", the key "a/b" is listed and "a/b/c" is
        // not.
        if (path.find('/', prefix.size()) == std::string::npos) paths.push_back(path);
    }
    return paths;   // the map already keeps byte order
}

std::optional<std::string> MemoryResources::ReadFile(std::string_view path) const {
    if (!AcceptResourcePath(path, false)) return std::nullopt;
    auto it = _contentFiles.find(path);
    if (it == _contentFiles.end()) return std::nullopt;
    return it->second;
}

std::vector<std::string> MemoryResources::ListFiles(std::string_view folder, std::string_view extension) const {
    folder = TrimSlashes(folder);
    std::vector<std::string> paths;
    if (!AcceptResourcePath(folder, true)) return paths;
    const std::string prefix = folder.empty() ? std::string() : std::string(folder) + "/";
    for (auto it = _contentFiles.lower_bound(prefix); it != _contentFiles.end(); ++it) {
        const std::string& path = it->first;
        if (path.compare(0, prefix.size(), prefix) != 0) break;
        if (ExtensionOf(path) == extension) paths.push_back(path);
    }
    // The map's byte order differs from folder order where '/' meets a lower byte, so the paths
    // are sorted again to match the disk reader.
    std::sort(paths.begin(), paths.end(), PathBefore);
    return paths;
}

} // namespace vz
