#pragma once
// The command line's numbers, checked with messages that say what is wanted: a time is a
// finite number of seconds, 0 or more (never NaN or infinity, which would run for ever or
// mean nothing); a count says its least value; a seed is a whole number that fits 64 bits
// (CLI11 alone would wrap -1 and 2^64 around to other seeds without a word).
#include <CLI/CLI.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vz {

// Seconds: a finite number, 0 or more.
CLI::Validator SecondsValue();
// A whole number, `least` or more.
CLI::Validator AtLeast(int least);
// One of `names`, spelt as given ("must be perfect or human").
CLI::Validator OneOf(std::vector<std::string> names);
// A seed: a whole number from 0 to 18446744073709551615.
CLI::Validator SeedValue();
// The seed of a text SeedValue accepted.
std::optional<std::uint64_t> ParseSeed(const std::string& text);

} // namespace vz
