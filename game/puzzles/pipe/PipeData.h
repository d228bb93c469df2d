#pragma once
// One piece of a pipe puzzle layout, and the layout files: a JSON array of
//   {"PipeIndex": cell index, "Type": 0 straight | 1 curve | 2 valve, "Rotation_Z": degrees}
// one file per layout in the resource folder "PipePuzzleVariantsJson".
#include "game/core/Enumerations.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct PipeData {
    int PipeIndex = 0;
    PipeType Type = PipeType::STRAIGHT;
    float Rotation_Z = 0.f;
    friend bool operator==(const PipeData&, const PipeData&) = default;
};

class PipeLayout {
public:
    static constexpr std::string_view VariantsFolder = "PipePuzzleVariantsJson";

    // The pieces of a layout file. Null, with `problem` set, when the text is not a JSON
    // array, or when it has elements and none is an object holding the three numeric
    // members. An element without them, or of another "Type", is left out with a warning
    // naming `label` (when `warn`), as are cell indices that are not whole 32-bit numbers
    // (they match no cell); the other elements stay.
    static std::optional<std::vector<PipeData>> Parse(std::string_view text, std::string_view label, std::string& problem, bool warn = true);
    // A layout file's text: one element a line, members in file order, angles in their
    // shortest form.
    static std::string Write(const std::vector<PipeData>& pieces);

    // The text of every usable layout file of the folder, in load order (sorted by name);
    // files that are not layouts are skipped with a warning.
    static std::vector<std::string> LoadVariants();
};
