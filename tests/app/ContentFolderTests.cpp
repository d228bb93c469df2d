// Where the programs find their content: beside them as installed, in the build tree through
// the same layout, or where --content says.
#include "app/runner/ContentFolder.h"
#include "platform/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using vz::FindContentFolder;

// Each test lays out a small install tree under a temporary prefix and hands FindContentFolder two
// things: the folder given by hand, empty when there is none, and the program's path. Install adds
// the content folder with or without its build list, which decides whether the search succeeds.
// The last test leaves the fixture and searches from the test program's own path.
class ContentFolder : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directories(prefix / "bin"); }
    void Install(bool withBuildList) {
        fs::create_directories(prefix / "share/vezer/content");
        if (withBuildList) vz::test::WriteFile(prefix / "share/vezer/content/build.json", R"({"scenes": []})");
    }
    vz::test::TempFolder temp;
    // Initialised from temp, so it has to stay declared after it.
    const fs::path prefix = temp.Path();
};

TEST_F(ContentFolder, AnInstalledProgramFindsTheContentOfItsPrefix) {
    Install(true);
    const auto search = FindContentFolder({}, prefix / "bin/vezer");
    ASSERT_TRUE(search.Found()) << search.Error();
    EXPECT_TRUE(fs::equivalent(search.folder, prefix / "share/vezer/content"));
    EXPECT_EQ(search.folder, (prefix / "share/vezer/content").string()) << "the path reads plainly, without bin/..";
}

TEST_F(ContentFolder, WithoutContentBesideItTheMessageNamesWhereItLookedAndTheWayOut) {
    struct Case {
        const char* what;
        bool folder, buildList;
    };
    // Both cases share one prefix, so their order matters: the second creates the folder that the
    // first needs to be absent.
    for (const Case c : {Case{"no folder", false, false}, Case{"a folder without its build list", true, false}}) {
        if (c.folder) Install(c.buildList);
        const auto search = FindContentFolder({}, prefix / "bin/vezer");
        EXPECT_FALSE(search.Found()) << c.what;
        EXPECT_EQ(search.Error(), "no content folder at " + (prefix / "share/vezer/content").string() +
                                      "; give one with --content DIR")
            << c.what;
    }
}

TEST_F(ContentFolder, TheFolderOfContentIsTakenAsGivenAndNamedWhenItIsMissing) {
    Install(true);
    const fs::path other = prefix / "other";
    fs::create_directories(other);
    // This folder has no build.json, yet its path is expected back unchanged.
    const auto given = FindContentFolder(other.string(), prefix / "bin/vezer");
    EXPECT_EQ(given.folder, other.string()) << "given, it wins over the installed content";

    const auto missing = FindContentFolder((prefix / "nowhere").string(), prefix / "bin/vezer");
    EXPECT_FALSE(missing.Found()) << "a wrong --content never falls back to other content";
    // The whole message is compared: unlike the search beside the program, it ends at the path,
    // without the --content hint.
    EXPECT_EQ(missing.Error(), "no content folder at " + (prefix / "nowhere").string());
}

TEST(ContentFolderOfThisBuild, TheBuildTreeHasTheInstalledLayoutOverTheSourceContent) {
    const fs::path self = vz::ExecutablePath();
    ASSERT_TRUE(self.is_absolute()) << self;
    ASSERT_TRUE(fs::is_regular_file(self));
    const auto search = FindContentFolder({}, self);
    ASSERT_TRUE(search.Found()) << search.Error();
    // Equivalence compares the identity of the files, so a link to the source content passes and a
    // copy does not.
    EXPECT_TRUE(fs::equivalent(fs::path(search.folder) / "build.json", fs::path(VZ_TEST_CONTENT_DIR) / "build.json"));
}

} // namespace
