/*
 * Joins the pushed path segments into an escaped pointer and stores it with file and message, so
 * an error must be recorded while its scopes are still open.
 */
#include "engine/core/DataContext.h"

namespace vz {

std::string DataContext::CurrentPath() const {
    if (_path.empty()) return "/";
    std::string p;
    for (const auto& s : _path) {
        p += '/';
        for (char c : s) {
            // JSON pointer escaping
            if (c == '~') p += "~0";
            else if (c == '/') p += "~1";
            else p += c;
        }
    }
    return p;
}

void DataContext::Error(std::string_view message) {
    _errors.push_back(_file + ": " + CurrentPath() + ": " + std::string(message));
}

} // namespace vz
