/*
 * Picks two kB figures out of the kernel's status text for this process and formats them as text.
 * Read loads the whole text and hands it to Parse, which looks up each figure through Field. A
 * failure at any step comes back as an empty optional, so a result never holds just one figure.
 */
#include "platform/ProcessMemory.h"

#include <fmt/format.h>

#include <charconv>
#include <fstream>
#include <sstream>

namespace vz {

namespace {

// The number of kB after "Name:" at the start of a line of `status`.
std::optional<long long> Field(std::string_view status, std::string_view name) {
    for (std::size_t at = 0; at < status.size();) {
        // On a last line without a newline, find returns npos and min cuts it to the text's size;
        // at then passes the end and the loop stops.
        const std::size_t end = std::min(status.find('\n', at), status.size());
        std::string_view line = status.substr(at, end - at);
        at = end + 1;
        if (line.size() <= name.size() || line.substr(0, name.size()) != name || line[name.size()] != ':') continue;
        line.remove_prefix(name.size() + 1);
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
        long long value = 0;
        const auto [rest, error] = std::from_chars(line.data(), line.data() + line.size(), value);
        if (error != std::errc() || value < 0) return std::nullopt;
        // from_chars stops after the digits: "40112 kB" gives 40112 and leaves " kB", which must
        // match exactly.
        std::string_view unit(rest, static_cast<std::size_t>(line.data() + line.size() - rest));
        if (unit != " kB") return std::nullopt;
        return value;
    }
    return std::nullopt;
}

} // namespace

std::optional<ProcessMemory> ProcessMemory::Parse(std::string_view status) {
    const auto peak = Field(status, "VmHWM");
    const auto resident = Field(status, "VmRSS");
    if (!peak || !resident) return std::nullopt;
    return ProcessMemory{*peak, *resident};
}

std::optional<ProcessMemory> ProcessMemory::Read() {
    std::ifstream in("/proc/self/status");
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str());
}

std::string ProcessMemory::Describe() const { return fmt::format("VmHWM {} kB, VmRSS {} kB", peakKb, residentKb); }

} // namespace vz
