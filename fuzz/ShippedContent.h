#pragma once
// The shipped content as texts, read once per fuzz process: targets build each input's
// game from them (a fuzzed file beside or in place of a shipped one).
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace vz::fuzz {

struct ShippedContent {
    std::map<std::string, std::string> templates;                    // name → text
    std::vector<std::pair<std::string, std::string>> assets;         // label → text
    std::map<std::string, std::string> catalogs;                     // kind → text
    std::vector<std::pair<std::string, std::string>> resources;      // resource path → text (JSON files)
};

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The content folder's JSON files in name order.
inline const ShippedContent& Shipped() {
    static const ShippedContent shipped = [] {
        namespace fs = std::filesystem;
        const fs::path root = VZ_FUZZ_CONTENT_DIR;
        ShippedContent s;
        std::vector<fs::path> files;
        for (const auto& e : fs::recursive_directory_iterator(root)) files.push_back(e.path());
        std::sort(files.begin(), files.end());
        for (const auto& p : files) {
            if (p.extension() != ".json") continue;
            const std::string relative = fs::relative(p, root).generic_string();
            if (relative.rfind("templates/", 0) == 0) s.templates[p.stem().string()] = ReadFile(p);
            else if (relative.rfind("assets/", 0) == 0) s.assets.emplace_back(relative, ReadFile(p));
            else if (relative.rfind("catalogs/", 0) == 0) s.catalogs[p.stem().string()] = ReadFile(p);
            else if (relative.rfind("resources/", 0) == 0) s.resources.emplace_back(relative.substr(10), ReadFile(p));
        }
        return s;
    }();
    return shipped;
}

} // namespace vz::fuzz
