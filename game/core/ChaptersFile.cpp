/*
 * Turns a room order into file text and back, and fingerprints it. The checksum is taken over the
 * formatted text, so a change to the format also changes the checksum of every order.
 */
#include "game/core/ChaptersFile.h"

#include <charconv>
#include <cstdint>

std::string ChaptersFile::Format(const std::vector<int>& order) {
    std::string text;
    for (int room : order) {
        text += std::to_string(room);
        text += '\n';
    }
    return text;
}

int ChaptersFile::Checksum(const std::vector<int>& order) {
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : Format(order)) {
        hash ^= c;
        hash *= 16777619u;
    }
    // The remainder is at most 2^31 − 2, so adding 1 can't overflow an int.
    return static_cast<int>(hash % 0x7fffffffu) + 1;
}

std::optional<std::vector<int>> ChaptersFile::Parse(const std::vector<std::string>& lines, int roomCount, std::string& problem) {
    std::vector<int> order;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string_view line = lines[i];
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Just the last line may be empty; an earlier one fails the digit check below.
        if (line.empty() && i + 1 == lines.size()) break;
        int value = 0;
        bool digitsOnly = !line.empty();
        // from_chars alone would accept "-3", and it reports a number too large for an int through
        // r.ec.
        for (char c : line) digitsOnly = digitsOnly && c >= '0' && c <= '9';
        auto r = std::from_chars(line.data(), line.data() + line.size(), value);
        if (!digitsOnly || r.ec != std::errc() || r.ptr != line.data() + line.size()) {
            problem = "line " + std::to_string(i + 1) + " is not a room index";
            return std::nullopt;
        }
        // With a roomCount of 5, rooms 1 to 4 pass and 0 or 5 rejects the file.
        if (value < 1 || value >= roomCount) {
            problem = "line " + std::to_string(i + 1) + " names room " + std::to_string(value) + ", outside 1 … " +
                      std::to_string(roomCount - 1);
            return std::nullopt;
        }
        order.push_back(value);
    }
    if (order.empty()) {
        problem = "the file is empty";
        return std::nullopt;
    }
    return order;
}
