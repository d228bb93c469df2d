// The core is what every game subsystem builds on, so it includes none of them; the shared
// place (widgets and services several subsystems use) builds on the core alone; and the
// game leaves the SDK stand-ins to the runner.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace vz::test {
namespace {

namespace fs = std::filesystem;

fs::path GameFolder() { return fs::path(VZ_TEST_FIXTURES_DIR).parent_path().parent_path() / "game"; }

// The subsystem a line includes from ("core" for `#include "game/core/X.h"`), or "".
std::string IncludedSubsystem(const std::string& line) {
    std::size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos || line[i] != '#') return {};
    i = line.find_first_not_of(" \t", i + 1);
    if (i == std::string::npos || line.compare(i, 7, "include") != 0) return {};
    i = line.find_first_not_of(" \t", i + 7);
    const std::string prefix = "\"game/";
    if (i == std::string::npos || line.compare(i, prefix.size(), prefix) != 0) return {};
    const std::size_t begin = i + prefix.size();
    const std::size_t end = line.find('/', begin);
    return end == std::string::npos ? std::string() : line.substr(begin, end - begin);
}

// "file: game/<subsystem>/…" for every include of `folder`'s files outside `allowed`.
std::vector<std::string> IncludesOutside(const std::string& folder, const std::set<std::string>& allowed) {
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(GameFolder() / folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line)) {
            const std::string subsystem = IncludedSubsystem(line);
            if (!subsystem.empty() && !allowed.contains(subsystem))
                found.push_back(fs::relative(entry.path(), GameFolder()).string() + ": " + line);
        }
    }
    return found;
}

TEST(Layering, TheCoreIncludesNoOtherGameSubsystem) {
    ASSERT_TRUE(fs::is_directory(GameFolder() / "core"));
    EXPECT_EQ(IncludesOutside("core", {"core"}), std::vector<std::string>{});
}

TEST(Layering, TheSharedPlaceBuildsOnTheCoreAlone) {
    ASSERT_TRUE(fs::is_directory(GameFolder() / "shared"));
    EXPECT_EQ(IncludesOutside("shared", {"core", "shared"}), std::vector<std::string>{});
}

// How the SDK stand-ins answer is the runner's business (and each test's), never the game's.
TEST(Layering, TheGameConfiguresNoTestStandIns) {
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(GameFolder())) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line))
            if (line.find("StandIns") != std::string::npos) found.push_back(fs::relative(entry.path(), GameFolder()).string() + ": " + line);
    }
    EXPECT_EQ(found, std::vector<std::string>{});
}

} // namespace
} // namespace vz::test
