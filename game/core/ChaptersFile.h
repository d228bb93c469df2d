#pragma once
// chapters.txt: the shuffled replay order, one room index per line in decimal without sign
// or padding, each line ended by a line feed, nothing else.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

//
// A pass's end replaces the order together with the progress: the new order is written to
// chapters-next.txt, the progress is saved with the new order's checksum in one commit,
// then chapters-next.txt is renamed over chapters.txt. A start that finds chapters-next.txt
// keeps it when its checksum is the saved one (the commit happened) and deletes it
// otherwise (it did not), so the order played always belongs to the saved position.
class ChaptersFile {
public:
    static constexpr std::string_view FileName = "chapters.txt";
    static constexpr std::string_view NextFileName = "chapters-next.txt";

    static std::string Format(const std::vector<int>& order);
    // A checksum of the order's file text (FNV-1a), in 1 … 2^31 − 1, so that 0 can stand
    // for "none saved".
    static int Checksum(const std::vector<int>& order);
    // The order in the file, or nothing when any line is not a room index inside
    // 1 … roomCount − 1 or the file is empty: skipping a bad line would shift every stored
    // position, so a damaged file is not trusted at all. A final empty line and a CR
    // before the LF are accepted.
    static std::optional<std::vector<int>> Parse(const std::vector<std::string>& lines, int roomCount, std::string& problem);
};
