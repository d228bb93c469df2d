// The core is what every game subsystem builds on, so it includes none of them; the shared
// place (widgets and services several subsystems use) builds on the core alone; and the
// game leaves the SDK stand-ins to the runner.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace vz::test {
namespace {

namespace fs = std::filesystem;

fs::path GameFolder() { return fs::path(VZ_TEST_FIXTURES_DIR).parent_path().parent_path() / "game"; }

// "file: game/<subsystem>/…" for every include of `folder`'s files outside `allowed`.
std::vector<std::string> IncludesOutside(const std::string& folder, const std::set<std::string>& allowed) {
    static const std::regex include(R"re(^\s*#\s*include\s*"game/([a-z_]+)/)re");
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(GameFolder() / folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path());
        std::string line;
        std::smatch m;
        while (std::getline(in, line))
            if (std::regex_search(line, m, include) && !allowed.contains(m[1].str()))
                found.push_back(fs::relative(entry.path(), GameFolder()).string() + ": " + line);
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
