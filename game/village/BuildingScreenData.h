#pragma once
// The village as built: entry i of each list describes the i-th building built — its
// catalogue index, its world position and its Euler angles in degrees. The record only
// grows, in build order. It is kept in house.txt as one line of JSON:
//
//   {"BuildingIndexes":[3,7],"Positions":[{"x":1.5,"y":0.0,"z":-2.0},…],"Rotations":[{"x":0.0,"y":90.0,"z":0.0},…]}
//
// the three members in that order, no whitespace, UTF-8 without a byte-order mark, numbers
// in the "C" locale (floats in shortest round-trip form, always with a decimal point or an
// exponent).
#include "engine/core/Math.h"
#include "platform/DataFolder.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct BuildingScreenData {
    std::vector<int> BuildingIndexes;
    std::vector<vz::Vec3> Positions;
    std::vector<vz::Vec3> Rotations;

    void Append(int index, vz::Vec3 position, vz::Vec3 rotation);
    // How many buildings all three lists describe (the files the game writes hold lists of
    // one length; another file may not).
    std::size_t Count() const;
    bool ListsAgree() const { return BuildingIndexes.size() == Positions.size() && Positions.size() == Rotations.size(); }
    // Cuts the lists down to Count().
    void KeepCommonPrefix();

    // The text of house.txt.
    std::string ToJson() const;
    // The record a house.txt holds; nothing, with the reason in `problem`, when the text is
    // not one (not JSON, not an object, a member of the wrong kind, a number out of range).
    // A missing member reads as an empty list, members of other names are ignored, and the
    // lists are given as they are (see ListsAgree).
    static std::optional<BuildingScreenData> FromJson(std::string_view text, std::string& problem);

    friend bool operator==(const BuildingScreenData&, const BuildingScreenData&) = default;
};

// What a village file was found to be, and the village to start from.
struct HouseFile {
    enum class Found {
        Missing,      // no file yet: an empty village
        Unreadable,   // there but not readable: an empty village, the file kept as it is and never written over
        Damaged,      // not a village, or larger than any: an empty village, the file to be kept aside
        Uneven,       // lists of different lengths: the buildings all three describe
        Village,      // a village as the game writes it
    };
    Found found = Found::Missing;
    // Always lists of one length.
    BuildingScreenData village;
    // What is wrong with a damaged file; the three lengths of an uneven one.
    std::string problem;

    static HouseFile Read(const vz::TextFile& file);
};
