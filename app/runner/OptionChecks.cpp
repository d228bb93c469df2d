/*
 * Builds CLI11 validators, functions that return an empty text to accept an argument and a message
 * to refuse it. Numbers go through std::from_chars, and a parse counts only when it stops at the
 * very end of the text, so "5x" is refused. The validators leave the text itself unchanged.
 */
#include "app/runner/OptionChecks.h"

#include <charconv>
#include <cmath>
#include <utility>

namespace vz {
namespace {

std::optional<double> ParseNumber(const std::string& text) {
    double value = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    // from_chars takes a minus sign but no plus, so one leading plus is skipped here: "+1.5" gives
    // 1.5.
    if (begin != end && *begin == '+') ++begin;
    const auto r = std::from_chars(begin, end, value);
    if (r.ec != std::errc() || r.ptr != end) return std::nullopt;
    return value;
}

} // namespace

CLI::Validator SecondsValue() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            const auto value = ParseNumber(text);
            // from_chars also reads "inf" and "nan". NaN has to be caught here, since the
            // comparison with 0 below is false for it.
            if (!value || !std::isfinite(*value)) return "\"" + text + "\" is not a number of seconds";
            if (*value < 0) return "must be 0 or more";
            return {};
        },
        "SECONDS");
}

CLI::Validator AtLeast(int least) {
    return CLI::Validator(
        [least](std::string& text) -> std::string {
            int value = 0;
            const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
            if (r.ec == std::errc::result_out_of_range) return "\"" + text + "\" is too large";
            if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return "\"" + text + "\" is not a whole number";
            if (value < least) return "must be at least " + std::to_string(least);
            return {};
        },
        "N");
}

CLI::Validator OneOf(std::vector<std::string> names) {
    std::string wanted;
    // Three names a, b and c join as "a, b or c"; a single name stands alone.
    for (std::size_t i = 0; i < names.size(); ++i)
        wanted += (i == 0 ? "" : i + 1 == names.size() ? " or " : ", ") + names[i];
    return CLI::Validator(
        [names, wanted](std::string& text) -> std::string {
            for (const std::string& n : names)
                if (text == n) return {};
            return "must be " + wanted;
        },
        "NAME");
}

std::optional<std::uint64_t> ParseSeed(const std::string& text) {
    std::uint64_t seed = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), seed);
    // With an unsigned target from_chars finds no number in "-1", and 2^64 gives an out-of-range
    // error.
    if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return std::nullopt;
    return seed;
}

CLI::Validator SeedValue() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            // Tests that there is a seed, not its value, so 0 passes.
            if (ParseSeed(text)) return {};
            return "must be a whole number from 0 to 18446744073709551615";
        },
        "");
}

} // namespace vz
