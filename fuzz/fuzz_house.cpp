// house.txt, the village's record (HouseFile::Read, BuildingScreenData::FromJson, ToJson).
// Contract: every input is found to be a village, an uneven village or a damaged file, never
// anything else; a damaged one says why; the village to start from always has lists of one
// length — for an uneven file the buildings all three of its lists describe, in order;
// ToJson → FromJson gives the village back exactly, as a village, and writing it again
// gives the same text, one line without whitespace.
#include "fuzz/FuzzCheck.h"
#include "game/village/BuildingScreenData.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vz::fuzz::QuietConsole();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const HouseFile house = HouseFile::Read({vz::FileRead::Read, text});
    VZ_FUZZ_REQUIRE(house.found == HouseFile::Found::Village || house.found == HouseFile::Found::Uneven || house.found == HouseFile::Found::Damaged,
                    "a file that was read is a village, an uneven one or damaged");
    VZ_FUZZ_REQUIRE(house.village.ListsAgree(), "the village to start from has lists of one length");
    std::string problem;
    const auto parsed = BuildingScreenData::FromJson(text, problem);
    if (house.found == HouseFile::Found::Damaged) {
        VZ_FUZZ_REQUIRE(!parsed && !house.problem.empty(), "a damaged file says why");
        VZ_FUZZ_REQUIRE(house.village.Count() == 0, "a damaged file starts an empty village");
        return 0;
    }
    VZ_FUZZ_REQUIRE(parsed.has_value(), "a village parses: " + problem);
    VZ_FUZZ_REQUIRE((house.found == HouseFile::Found::Uneven) == !parsed->ListsAgree(), "uneven exactly when the lists differ in length");
    const std::size_t n = house.village.Count();
    VZ_FUZZ_REQUIRE(n == parsed->Count(), "the buildings all three lists describe");
    for (std::size_t i = 0; i < n; ++i) {
        VZ_FUZZ_REQUIRE(house.village.BuildingIndexes[i] == parsed->BuildingIndexes[i], "building " + std::to_string(i) + " in order");
        VZ_FUZZ_REQUIRE(house.village.Positions[i] == parsed->Positions[i] && house.village.Rotations[i] == parsed->Rotations[i],
                        "building " + std::to_string(i) + " where it was");
    }
    const std::string saved = house.village.ToJson();
    VZ_FUZZ_REQUIRE(saved.find_first_of(" \t\r\n") == std::string::npos, "one line without whitespace: " + saved);
    const HouseFile again = HouseFile::Read({vz::FileRead::Read, saved});
    VZ_FUZZ_REQUIRE(again.found == HouseFile::Found::Village, "what the game writes reads as a village: " + saved);
    VZ_FUZZ_REQUIRE(again.village == house.village, "the village comes back exactly: " + saved);
    VZ_FUZZ_REQUIRE(again.village.ToJson() == saved, "writing it again gives the same text");
    return 0;
}
