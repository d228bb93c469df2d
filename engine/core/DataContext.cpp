/*
 * Grows the JSON pointer one escaped segment at a time and puts it, with the file name, in front
 * of each recorded error.
 */
#include "engine/core/DataContext.h"

#include <charconv>

namespace vz {

void DataContext::Append(std::string_view segment) {
    _path += '/';
    std::size_t plain = 0;
    while (plain < segment.size() && segment[plain] != '~' && segment[plain] != '/') ++plain;
    _path.append(segment.data(), plain);
    // JSON pointer escaping
    for (std::size_t i = plain; i < segment.size(); ++i) {
        // A key "a/b~c" becomes "a~1b~0c", so a slash inside a key can't pass for a further step.
        if (segment[i] == '~') _path += "~0";
        else if (segment[i] == '/') _path += "~1";
        else _path += segment[i];
    }
}

void DataContext::Append(std::size_t index) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, index).ptr;
    _path += '/';
    _path.append(digits, end);
}

void DataContext::Error(std::string_view message) {
    _errors.push_back(_file + ": " + CurrentPath() + ": " + std::string(message));
}

} // namespace vz
