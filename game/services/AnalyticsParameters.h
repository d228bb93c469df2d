#pragma once
// Event parameters as the game hands them on: an ordered list of (name, value) pairs. A
// value is missing, an integer, a single- or double-precision number, or text; each SDK
// takes them in its own form (text for attribution, typed for the cloud).
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

using AnalyticsValue = std::variant<std::monostate, int, float, double, std::string>;
using AnalyticsParameter = std::pair<std::string, AnalyticsValue>;
using AnalyticsParameters = std::vector<AnalyticsParameter>;

// Sets `name` in `parameters`: a name already there keeps its place and takes the new
// value, so an event never carries one name twice.
inline void SetParameter(AnalyticsParameters& parameters, std::string_view name, AnalyticsValue value) {
    for (auto& [n, v] : parameters)
        if (n == name) {
            v = std::move(value);
            return;
        }
    parameters.emplace_back(std::string(name), std::move(value));
}
