// The whole game is built: no code path still says a part of it comes later, and the map's
// list of what waits for later parts is empty.
#include "support/FileText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using vz::test::ReadAll;

// The macro must name the content folder without a trailing slash: parent_path() of "x/content" is
// "x", but of "x/content/" it is "x/content", and the paths built from it below would then miss.
const fs::path kSource = fs::path(VZ_TEST_CONTENT_DIR).parent_path();

TEST(NothingWaiting, NoSourceStillSaysAPartIsNotInThisBuild) {
    std::vector<std::string> found;
    // The tests folder stays off this list because this very file holds both phrases as literals
    // and would report itself. A listed folder that is gone makes the iterator throw, so a renamed
    // folder fails the test instead of passing unread.
    for (const char* folder : {"engine", "platform", "game", "app", "content"})
        for (const auto& entry : fs::recursive_directory_iterator(kSource / folder)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h" && ext != ".json")) continue;
            const std::string text = ReadAll(entry.path());
            for (const char* phrase : {"not part of this build yet", "NotBuiltYet"})
                if (text.find(phrase) != std::string::npos) found.push_back(fs::relative(entry.path(), kSource).string() + ": " + phrase);
        }
    EXPECT_TRUE(found.empty()) << [&] {
        std::string all;
        for (const auto& f : found) all += f + "\n";
        return all;
    }();
}

TEST(NothingWaiting, TheListOfWhatWaitsForLaterPartsIsEmpty) {
    const std::string map = ReadAll(kSource / "docs" / "architecture.md");
    const std::size_t heading = map.find("\n## Waiting for later parts\n");
    ASSERT_NE(heading, std::string::npos) << "the heading stays, with the sentence that the list is empty";
    // The search starts one past the heading's own line feed; from `heading` itself it would find
    // the same heading again and the section would come out empty.
    const std::size_t next = map.find("\n## ", heading + 1);
    const std::string section = map.substr(heading, next == std::string::npos ? std::string::npos : next - heading);
    EXPECT_EQ(section.find("\n- "), std::string::npos) << section;
    EXPECT_NE(section.find("empty"), std::string::npos) << section;
}

} // namespace
