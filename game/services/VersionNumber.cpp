/*
 * Reads and prints dotted versions. Parse walks from dot to dot, and departures from the strict
 * form mostly clear a flag instead of failing.
 */
#include "game/services/VersionNumber.h"

#include <charconv>

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
} // namespace

std::optional<VersionNumber> VersionNumber::Parse(std::string_view text, bool* exact) {
    bool wellFormed = true;
    bool anyDigit = false;
    VersionNumber v;
    std::size_t count = 0;
    std::size_t pos = 0;
    for (;;) {
        const std::size_t dot = text.find('.', pos);
        const std::string_view part = text.substr(pos, dot == std::string_view::npos ? std::string_view::npos : dot - pos);
        std::size_t digits = 0;
        while (digits < part.size() && IsDigit(part[digits])) ++digits;
        // In "2beta" 1 of 5 characters is a digit, so the value is 2 but not exact; an empty part,
        // as in "1..2", stays 0.
        if (digits == 0 || digits != part.size()) wellFormed = false;
        if (count < 3) {
            if (digits > 0) {
                anyDigit = true;
                int value = 0;
                const auto r = std::from_chars(part.data(), part.data() + digits, value);
                if (r.ec != std::errc()) return std::nullopt;   // does not fit
                v.parts[count] = value;
            }
        } else {
            // This part is not converted, so even a number too large for an int cannot fail the
            // parse here.
            wellFormed = false;   // more than three parts
        }
        ++count;
        if (dot == std::string_view::npos) break;
        pos = dot + 1;
    }
    if (count < 3) wellFormed = false;
    if (!anyDigit) {
        // A later part may hold the only digits ("x.y.z.4"): still no version.
        return std::nullopt;
    }
    // Written only on success; after an empty result the caller's flag keeps its earlier value.
    if (exact) *exact = wellFormed;
    return v;
}

std::string VersionNumber::ToString() const {
    return std::to_string(parts[0]) + "." + std::to_string(parts[1]) + "." + std::to_string(parts[2]);
}
