/*
 * Formats event arguments as text for a raise's trace hook: overloads picked by static type each
 * handle one value, and the variadic template joins longer lists through them.
 */
#pragma once
// How event arguments read in the transcript.
#include "engine/core/Enum.h"
#include "engine/core/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace vz {

class SceneObject;
struct SceneInfo;

std::string TraceText(int v);
std::string TraceText(float v);
std::string TraceText(double v);
std::string TraceText(bool v);
std::string TraceText(std::string_view v);
inline std::string TraceText(const std::string& v) { return TraceText(std::string_view(v)); }
// Without this overload a string literal would convert to bool, a built-in conversion preferred
// over constructing a string_view.
inline std::string TraceText(const char* v) { return TraceText(std::string_view(v)); }
std::string TraceText(Vec2 v);
std::string TraceText(Vec3 v);
std::string TraceText(const SceneObject* v);
inline std::string TraceText(SceneObject* v) { return TraceText(static_cast<const SceneObject*>(v)); }
std::string TraceText(const SceneInfo& v);
std::string TraceText(const std::vector<Vec3>& v);

template <NamedEnum E> std::string TraceText(E v) { return EnumName(v); }

// Several arguments: joined with ", ".
template <class A, class B, class... Rest> std::string TraceText(const A& a, const B& b, const Rest&... rest) {
    std::string s = TraceText(a);
    s += ", ";
    // Recurses with one argument fewer until a single-value overload ends it, so three arguments
    // get two separators.
    s += TraceText(b, rest...);
    return s;
}

} // namespace vz
