#pragma once
// Local date and time as text: ISO 8601 with seven fractional digits and the local offset,
// for example 2026-12-18T05:25:06.1234567+01:00.
#include "platform/Clock.h"

#include <optional>
#include <string>
#include <string_view>

namespace vz {

std::string FormatIso8601(const LocalDateTime& t);
// Reads "YYYY-MM-DDTHH:MM:SS[.fraction](Z|±HH:MM)"; nothing when the text is not such a
// date. The instant honours the offset; digits past the seventh fraction digit are ignored.
std::optional<LocalDateTime> ParseIso8601(std::string_view text);
// Adds seconds to an instant, keeping its offset.
LocalDateTime AddSeconds(const LocalDateTime& t, double seconds);

} // namespace vz
