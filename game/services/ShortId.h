#pragma once
// User and device ids in log lines: the first four characters and "…" — enough to tell
// two installs apart in a report, never the whole id.
#include <string>
#include <string_view>

inline std::string ShortId(std::string_view id) {
    if (id.empty()) return {};
    return std::string(id.substr(0, 4)) + "…";
}
