// chapters.txt (ChaptersFile::Parse). The first byte is the room count (0 … 63), the rest the
// file as ReadLines splits it. Contract: an accepted order is non-empty and holds only room
// indices 1 … count − 1, one per line, and Format → Parse gives it back; a rejected file
// has a problem text that names the line at fault (or says the file is empty).
#include "fuzz/FuzzCheck.h"
#include "game/core/ChaptersFile.h"
#include "platform/DataFolder.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vz::fuzz::QuietConsole();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const int roomCount = data[0] % 64;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::vector<std::string> lines = vz::SplitLines(text);

    std::string problem;
    const auto order = ChaptersFile::Parse(lines, roomCount, problem);
    if (!order) {
        VZ_FUZZ_REQUIRE(!problem.empty(), "a rejected file says why");
        if (problem != "the file is empty") {
            VZ_FUZZ_REQUIRE(problem.rfind("line ", 0) == 0, problem);
            const std::size_t number = std::stoul(problem.substr(5));
            VZ_FUZZ_REQUIRE(number >= 1 && number <= lines.size(), problem);
        }
        return 0;
    }
    VZ_FUZZ_REQUIRE(!order->empty(), "an accepted order has rooms");
    VZ_FUZZ_REQUIRE(order->size() <= lines.size(), "one room per line");
    for (int room : *order) VZ_FUZZ_REQUIRE(room >= 1 && room < roomCount, "room " + std::to_string(room));

    std::string again;
    const auto reread = ChaptersFile::Parse(vz::SplitLines(ChaptersFile::Format(*order)), roomCount, again);
    VZ_FUZZ_REQUIRE(reread && *reread == *order, "Format then Parse gives the order back: " + again);
    return 0;
}
