/*
 * Formats single values for the transcript. Floating-point numbers go through Transcript::Number,
 * alone or as vector components, and scene types are reduced to their names.
 */
#include "engine/core/TraceText.h"

#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "platform/Transcript.h"

#include <fmt/format.h>

namespace vz {

std::string TraceText(int v) { return std::to_string(v); }
std::string TraceText(float v) { return Transcript::Number(v); }
std::string TraceText(double v) { return Transcript::Number(v); }
std::string TraceText(bool v) { return v ? "true" : "false"; }
std::string TraceText(std::string_view v) { return std::string(v); }
std::string TraceText(Vec2 v) { return fmt::format("({}, {})", Transcript::Number(v.x), Transcript::Number(v.y)); }
std::string TraceText(Vec3 v) {
    return fmt::format("({}, {}, {})", Transcript::Number(v.x), Transcript::Number(v.y), Transcript::Number(v.z));
}
// A null pointer is valid input and reads as "none".
std::string TraceText(const SceneObject* v) { return v ? v->Name() : std::string("none"); }
std::string TraceText(const SceneInfo& v) { return v.name; }
std::string TraceText(const std::vector<Vec3>& v) {
    std::string s = "[";
    for (std::size_t i = 0; i < v.size(); ++i) {
        // The separator goes before every element but the first, so an empty list gives "[]" and
        // three points get two commas between them.
        if (i) s += ", ";
        s += TraceText(v[i]);
    }
    return s + "]";
}

} // namespace vz
