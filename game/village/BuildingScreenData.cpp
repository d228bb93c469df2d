/*
 * Turns the village record into JSON text and back, and sorts what was read into the outcomes of
 * HouseFile. Writing is done by hand, piece by piece; reading goes through a JSON parser, and each
 * value is checked before it enters a list. The first fault ends the reading with a reason in
 * `problem`, so no half-read record gets out. HouseFile::Read then evens out lists of different
 * lengths, which FromJson lets through.
 */
#include "game/village/BuildingScreenData.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A float as the shortest text that reads back as it, marked as a decimal ("3.0", not "3").
void AppendFloat(std::string& out, float v) {
    if (!std::isfinite(v)) v = 0.f;   // a pose is never infinite; JSON could not hold it
    const std::string text = fmt::format("{}", v);
    out += text;
    // 3 is formatted as "3" and becomes "3.0"; 0.5 and 1e+20 already hold a mark and stay as they
    // are.
    if (text.find_first_of(".eE") == std::string::npos) out += ".0";
}

void AppendVectors(std::string& out, const std::vector<vz::Vec3>& list) {
    out += '[';
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i) out += ',';
        out += "{\"x\":";
        AppendFloat(out, list[i].x);
        out += ",\"y\":";
        AppendFloat(out, list[i].y);
        out += ",\"z\":";
        AppendFloat(out, list[i].z);
        out += '}';
    }
    out += ']';
}

bool ReadFloat(const nlohmann::json& v, float& out) {
    if (!v.is_number()) return false;
    const double d = v.get<double>();
    // The range is tested while the value is still a double, because converting one beyond the
    // float range is undefined. 1e39 is refused here.
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) return false;
    out = static_cast<float>(d);
    return true;
}

// A whole number that fits an int (3.0 and 1e9 written as a fraction are not).
bool WholeInt(const nlohmann::json& v) {
    // The parser stores non-negative integers as unsigned, so they are tested first. Read as
    // signed 64-bit, a huge one could wrap to a negative number and pass the range test;
    // 3000000000 is refused by this line.
    if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    if (!v.is_number_integer()) return false;
    const std::int64_t i = v.get<std::int64_t>();
    return i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max();
}

bool ReadVectors(const nlohmann::json& doc, const char* member, std::vector<vz::Vec3>& out, std::string& problem) {
    const auto it = doc.find(member);
    // An absent list is no fault: `out` stays empty and the caller goes on.
    if (it == doc.end()) return true;
    if (!it->is_array()) {
        problem = fmt::format("\"{}\" is not a list", member);
        return false;
    }
    out.reserve(it->size());
    for (std::size_t i = 0; i < it->size(); ++i) {
        const nlohmann::json& e = (*it)[i];
        vz::Vec3 v{0.f};
        // The `contains` tests must come before the lookups, since indexing a const JSON object
        // with a key it lacks is undefined.
        const bool ok = e.is_object() && e.contains("x") && e.contains("y") && e.contains("z") && ReadFloat(e["x"], v.x) &&
                        ReadFloat(e["y"], v.y) && ReadFloat(e["z"], v.z);
        if (!ok) {
            problem = fmt::format("entry {} of \"{}\" is not an object of three numbers x, y and z", i, member);
            return false;
        }
        out.push_back(v);
    }
    return true;
}

} // namespace

// The three lists grow together, so entry i keeps describing one building.
void BuildingScreenData::Append(int index, vz::Vec3 position, vz::Vec3 rotation) {
    BuildingIndexes.push_back(index);
    Positions.push_back(position);
    Rotations.push_back(rotation);
}

// The shortest list decides: lengths 3, 2 and 3 give 2, since the third building has no position.
std::size_t BuildingScreenData::Count() const { return std::min({BuildingIndexes.size(), Positions.size(), Rotations.size()}); }

void BuildingScreenData::KeepCommonPrefix() {
    // Taken once, before the first list is cut, so all three are resized to the same length.
    const std::size_t n = Count();
    BuildingIndexes.resize(n);
    Positions.resize(n);
    Rotations.resize(n);
}

std::string BuildingScreenData::ToJson() const {
    std::string out = "{\"BuildingIndexes\":[";
    for (std::size_t i = 0; i < BuildingIndexes.size(); ++i) {
        if (i) out += ',';
        out += fmt::format("{}", BuildingIndexes[i]);
    }
    out += "],\"Positions\":";
    AppendVectors(out, Positions);
    out += ",\"Rotations\":";
    AppendVectors(out, Rotations);
    out += '}';
    return out;
}

std::optional<BuildingScreenData> BuildingScreenData::FromJson(std::string_view text, std::string& problem) {
    // The last argument turns parse exceptions off; bad text comes back as a discarded value
    // instead.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        problem = "not JSON";
        return std::nullopt;
    }
    if (!doc.is_object()) {
        problem = "not a JSON object";
        return std::nullopt;
    }
    BuildingScreenData data;
    if (const auto it = doc.find("BuildingIndexes"); it != doc.end()) {
        if (!it->is_array()) {
            problem = "\"BuildingIndexes\" is not a list";
            return std::nullopt;
        }
        for (std::size_t i = 0; i < it->size(); ++i) {
            const nlohmann::json& e = (*it)[i];
            if (!WholeInt(e)) {
                problem = fmt::format("entry {} of \"BuildingIndexes\" is not a whole number of 32 bits", i);
                return std::nullopt;
            }
            data.BuildingIndexes.push_back(static_cast<int>(e.get<std::int64_t>()));
        }
    }
    // The second list is not read once the first has failed, so `problem` names the first fault.
    if (!ReadVectors(doc, "Positions", data.Positions, problem) || !ReadVectors(doc, "Rotations", data.Rotations, problem))
        return std::nullopt;
    return data;
}

HouseFile HouseFile::Read(const vz::TextFile& file) {
    HouseFile out;
    switch (file.state) {
    case vz::FileRead::Missing: return out;
    case vz::FileRead::Unreadable: out.found = Found::Unreadable; return out;
    case vz::FileRead::TooLarge:
        out.found = Found::Damaged;
        out.problem = "larger than any village";
        return out;
    case vz::FileRead::Read: break;
    }
    auto data = BuildingScreenData::FromJson(file.text, out.problem);
    if (!data) {
        out.found = Found::Damaged;
        return out;
    }
    out.found = Found::Village;
    if (!data->ListsAgree()) {
        out.found = Found::Uneven;
        // The lengths are written down before the cut, which makes them equal and would lose what
        // was wrong.
        out.problem = fmt::format("{} building indexes, {} positions and {} rotations", data->BuildingIndexes.size(), data->Positions.size(),
                                  data->Rotations.size());
        data->KeepCommonPrefix();
    }
    // Moved out only after any cut, which is what keeps the lists of `village` at one length.
    out.village = std::move(*data);
    return out;
}
