#pragma once
// A whole file as text (empty when it cannot be read), for tests that read what a run wrote.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace vz::test {

inline std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

} // namespace vz::test
