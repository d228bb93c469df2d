#pragma once
// chapters.txt: the shuffled replay order, one room index per line in decimal without sign
// or padding, each line ended by a line feed, nothing else.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ChaptersFile {
public:
    static constexpr std::string_view FileName = "chapters.txt";

    static std::string Format(const std::vector<int>& order);
    // The order in the file, or nothing when any line is not a room index inside
    // 1 … roomCount − 1 or the file is empty: skipping a bad line would shift every stored
    // position, so a damaged file is not trusted at all. A final empty line and a CR
    // before the LF are accepted.
    static std::optional<std::vector<int>> Parse(const std::vector<std::string>& lines, int roomCount, std::string& problem);
};
