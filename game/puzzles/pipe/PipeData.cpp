/*
 * Converts pipe layouts between JSON text and pieces, and gathers the usable layout files. Parse
 * separates failures of the whole text, which give null and a reason, from failures of one
 * element, which cost only that element. LoadVariants uses the same Parse as its filter, so a file
 * counts as usable exactly when Parse accepts it.
 */
#include "game/puzzles/pipe/PipeData.h"

#include "platform/Log.h"
#include "platform/Platform.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

std::optional<std::vector<PipeData>> PipeLayout::Parse(std::string_view text, std::string_view label, std::string& problem, bool warn) {
    // The last argument turns exceptions off, so malformed text yields a discarded value to test
    // instead of a throw.
    const nlohmann::json doc = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded()) {
        problem = "not JSON";
        return std::nullopt;
    }
    if (!doc.is_array()) {
        problem = "not a JSON array";
        return std::nullopt;
    }
    std::vector<PipeData> pieces;
    // Counts elements of the right shape even if their type is then refused: an array holding only
    // a "Type" of 7 gives an empty layout, not a failure.
    std::size_t shapedElements = 0;
    for (std::size_t i = 0; i < doc.size(); ++i) {
        const nlohmann::json& e = doc[i];
        const bool shaped = e.is_object() && e.contains("PipeIndex") && e["PipeIndex"].is_number() && e.contains("Type") &&
                            e["Type"].is_number() && e.contains("Rotation_Z") && e["Rotation_Z"].is_number();
        if (!shaped) {
            // One broken piece leaves the rest of the layout playable.
            if (warn)
                vz::Log::Warning("Pipe layout {}: element {} is not an object with numeric \"PipeIndex\", \"Type\" and \"Rotation_Z\"; skipped",
                                 label, i);
            continue;
        }
        ++shapedElements;
        const double type = e["Type"].get<double>();
        // Compared as a double before the cast, so 1.0 passes as 1 while 1.5 is refused instead of
        // being cut down to 1.
        if (type != 0.0 && type != 1.0 && type != 2.0) {
            if (warn) vz::Log::Warning("Pipe layout {}: element {} has the unknown \"Type\" {}; skipped", label, i, e["Type"].dump());
            continue;
        }
        const double index = e["PipeIndex"].get<double>();
        PipeData piece;
        // An index that is no whole 32-bit number can name no cell.
        const bool whole = std::floor(index) == index && index >= std::numeric_limits<int>::min() && index <= std::numeric_limits<int>::max();
        // The range has to be checked before the cast, since converting 3e9 to a 32-bit int is
        // undefined. The piece stays in the result with -1, which lets the board report it.
        piece.PipeIndex = whole ? static_cast<int>(index) : -1;
        piece.Type = static_cast<PipeType>(static_cast<int>(type));
        // An angle whose nearest float is infinite reads as 0, like one that is not finite;
        // one a hair past the largest float is that float (what writing it gives back).
        // Turning a double beyond the float range into a float would be undefined.
        constexpr double largest = std::numeric_limits<float>::max();
        // The largest float is 2^128 - 2^104, so this limit is 2^128 - 2^103, which a double holds
        // exactly. A value right on it rounds to infinity, hence the >= below.
        constexpr double roundsToInfinity = largest + 0x1p103;   // half a float step past the largest
        const double angle = e["Rotation_Z"].get<double>();
        if (!std::isfinite(angle) || std::fabs(angle) >= roundsToInfinity) piece.Rotation_Z = 0.f;
        else if (std::fabs(angle) > largest) piece.Rotation_Z = static_cast<float>(std::copysign(largest, angle));
        else piece.Rotation_Z = static_cast<float>(angle);
        pieces.push_back(piece);
    }
    // An empty array passes as a layout without pieces.
    if (!doc.empty() && shapedElements == 0) {
        problem = "no element is an object with numeric \"PipeIndex\", \"Type\" and \"Rotation_Z\"";
        return std::nullopt;
    }
    return pieces;
}

std::string PipeLayout::Write(const std::vector<PipeData>& pieces) {
    std::string out = "[\n";
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const PipeData& p = pieces[i];
        // JSON has no form for infinity or NaN, so such an angle is written as 0; the last element
        // gets no comma, which JSON would reject.
        out += fmt::format("  {{\"PipeIndex\": {}, \"Type\": {}, \"Rotation_Z\": {}}}{}\n", p.PipeIndex, static_cast<int>(p.Type),
                           std::isfinite(p.Rotation_Z) ? p.Rotation_Z : 0.f, i + 1 < pieces.size() ? "," : "");
    }
    return out + "]\n";
}

std::vector<std::string> PipeLayout::LoadVariants() {
    std::vector<std::string> texts;
    const vz::IResources& resources = vz::Platform::Resources();
    for (const std::string& path : resources.ListFolder(VariantsFolder)) {
        const auto text = resources.ReadText(path);
        std::string problem;
        if (!text) problem = "unreadable";
        else if (Parse(*text, path, problem, false)) {
            texts.push_back(*text);
            continue;
        }
        vz::Log::Warning("Pipe layout {} is not a layout ({}); it is never picked", path, problem);
    }
    return texts;
}
