/*
 * Splits the enumerator list that the macros turn into text, and maps between a name and its
 * position. A name's index serves as the enum value, so the order of the list must match the
 * numbering from 0.
 */
#include "engine/core/Enum.h"

#include <cctype>

namespace vz {

EnumNames::EnumNames(const char* list) {
    std::string current;
    auto flush = [&] {
        std::size_t b = 0, e = current.size();
        while (b < e && std::isspace(static_cast<unsigned char>(current[b]))) ++b;
        while (e > b && std::isspace(static_cast<unsigned char>(current[e - 1]))) --e;
        // Blank pieces are dropped, so a trailing comma adds no name and the count stays right.
        if (e > b) _names.push_back(current.substr(b, e - b));
        current.clear();
    };
    for (const char* p = list; *p; ++p) {
        if (*p == ',') flush();
        else current.push_back(*p);
    }
    flush();
}

std::string_view EnumNames::Name(int value) const {
    if (value < 0 || value >= Count()) return {};
    return _names[static_cast<std::size_t>(value)];
}

std::optional<int> EnumNames::Parse(std::string_view name) const {
    for (std::size_t i = 0; i < _names.size(); ++i) {
        const std::string& n = _names[i];
        // Equal lengths are required before the character loop, which indexes both strings with
        // the same k.
        if (n.size() != name.size()) continue;
        bool same = true;
        for (std::size_t k = 0; k < n.size() && same; ++k)
            same = std::tolower(static_cast<unsigned char>(n[k])) == std::tolower(static_cast<unsigned char>(name[k]));
        if (same) return static_cast<int>(i);
    }
    return std::nullopt;
}

} // namespace vz
