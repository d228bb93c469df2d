#pragma once
// The parameter forms the SDKs take: the attribution SDK wants every value as text, the
// cloud analytics takes integers, floating-point numbers and texts.
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace vz::sdk {

// Event parameters of the attribution SDK, name → text, in the order given.
using TextParameters = std::vector<std::pair<std::string, std::string>>;

struct CloudParameter {
    std::string name;
    std::variant<long long, double, std::string> value;
};
using CloudParameters = std::vector<CloudParameter>;

} // namespace vz::sdk
