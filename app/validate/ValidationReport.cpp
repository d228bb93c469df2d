/*
 * Collects findings and absence notes in the order they are reported, and formats them as
 * printable lines.
 */
#include "app/validate/ValidationReport.h"

#include <fmt/format.h>

namespace vz {

std::string ValidationFinding::Line() const {
    // Without an object its field is left out, giving "[rule] where: message" rather than an empty
    // part between two colons.
    if (object.empty()) return fmt::format("[{}] {}: {}", rule, where, message);
    return fmt::format("[{}] {}: {}: {}", rule, where, object, message);
}

void ValidationReport::Fail(std::string_view rule, std::string_view where, std::string_view object, std::string message) {
    _findings.push_back({std::string(rule), std::string(where), std::string(object), std::move(message)});
}

void ValidationReport::Absent(std::string_view rule, std::string message) {
    _absent.push_back(fmt::format("[{}] not in this content: {}", rule, message));
}

// The match is on the exact rule name, ignoring absence notes.
bool ValidationReport::Breaks(std::string_view rule) const {
    for (const ValidationFinding& f : _findings)
        if (f.rule == rule) return true;
    return false;
}

} // namespace vz
