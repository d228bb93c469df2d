// Read-only resources: settings files and the pipe puzzle's variant folder.
#include <gtest/gtest.h>

#include "TestFiles.h"
#include "platform/Log.h"
#include "platform/Resources.h"

namespace vz {
namespace {

using test::TempFolder;
using test::WriteFile;

// Each test gets its own content folder on disk, filled before the store is opened on it. The
// store takes the content folder itself, while resource paths are resolved in its "resources"
// subfolder.
class FileResourcesTest : public testing::Test {
protected:
    void SetUp() override {
        const std::string r = _content / "resources/";
        WriteFile(r + "brimlo_settings.json", R"({"key":"json"})");
        // Three files share one name, so a read of "both" shows which candidate is tried first.
        WriteFile(r + "both.json", "from json");
        WriteFile(r + "both.txt", "from txt");
        WriteFile(r + "both", "exact");
        WriteFile(r + "exact.name", "exact name");
        WriteFile(r + "notes.txt", "from txt");
        WriteFile(r + "empty.json", "");
        // This file lies one level above the resources, so "../secret" names something that exists
        // and a missing refusal would hand back its text.
        WriteFile(_content / "secret.json", "outside the resources");
        const std::string v = r + "PipePuzzleVariantsJson/";
        // The names mix digits, capitals, an underscore and small letters to pin the sort order.
        // "a" comes both as .json and .txt and must be listed once; the hidden file and the .png
        // must not be listed.
        for (const char* name : {"b.json", "a.json", "B.json", "_x.json", "10.json", "9.json", "c.txt",
                                 "plain", ".hidden.json", "icon.png", "a.txt"})
            WriteFile(v + name, name);
        WriteFile(v + "sub/inner.json", "not directly in the folder");
        _resources = OpenResources(_content.Path());
    }
    // Declared before the store, so it is destroyed after it: the folder is removed only once the
    // store is gone.
    TempFolder _content;
    std::unique_ptr<IResources> _resources;
};

TEST_F(FileResourcesTest, LooksForJsonThenTheExactNameThenTxt) {
    struct Case { const char* path; std::optional<std::string> text; };
    // An empty file gives an empty string, which differs from nullopt, the answer for a missing
    // one.
    const Case cases[] = {
        {"brimlo_settings", R"({"key":"json"})"},
        {"both", "from json"},
        {"exact.name", "exact name"},
        {"notes", "from txt"},
        {"empty", ""},
        {"PipePuzzleVariantsJson/a", "a.json"},
        {"PipePuzzleVariantsJson/plain", "plain"},
        {"missing", std::nullopt},
        {"PipePuzzleVariantsJson", std::nullopt},   // a folder is not a resource
    };
    LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(_resources->ReadText(c.path), c.text);
    }
    // A missing resource is an ordinary answer, so it must not warn.
    EXPECT_EQ(log.CountAtLeast(LogLevel::Warning), 0);
}

TEST_F(FileResourcesTest, PathsOutsideTheResourceFolderAreRefused) {
    MemoryResources memory;
    // The memory store holds this very key, so getting nothing back proves the path was refused,
    // not merely absent.
    memory.Set("../secret", "in memory");
    // "a/../../secret" steps into a, back out, then above the root. A backslash and an empty path
    // are refused as well.
    for (const char* path : {"../secret", "a/../../secret", "..", "/etc/passwd", "..\\secret", ""}) {
        SCOPED_TRACE(path);
        LogCapture log;
        EXPECT_FALSE(_resources->ReadText(path).has_value());
        EXPECT_FALSE(memory.ReadText(path).has_value());
        // One refusal from each store; the capture is made anew for every path, so counts do not
        // add up across the loop.
        EXPECT_EQ(log.Count("Resources: refused the path"), 2);
    }
    LogCapture log;
    EXPECT_TRUE(_resources->ListFolder("..").empty());
    EXPECT_EQ(log.Count("Resources: refused the path"), 1);
}

// Bytes compare as '1' < '9' < 'B' < '_' < 'a', so "10" precedes "9". Extensions are dropped, and
// a trailing slash on the folder changes nothing in the results.
TEST_F(FileResourcesTest, ListsTheFolderSortedByBytes) {
    const std::vector<std::string> expected = {
        "PipePuzzleVariantsJson/10", "PipePuzzleVariantsJson/9", "PipePuzzleVariantsJson/B",
        "PipePuzzleVariantsJson/_x", "PipePuzzleVariantsJson/a", "PipePuzzleVariantsJson/b",
        "PipePuzzleVariantsJson/c",  "PipePuzzleVariantsJson/plain",
    };
    EXPECT_EQ(_resources->ListFolder("PipePuzzleVariantsJson"), expected);
    EXPECT_EQ(_resources->ListFolder("PipePuzzleVariantsJson/"), expected);
    // Every listed path must work as it stands as an argument to ReadText.
    for (const std::string& path : expected) EXPECT_TRUE(_resources->ReadText(path).has_value()) << path;
    EXPECT_TRUE(_resources->ListFolder("NoSuchFolder").empty());
}

// The content folder's own files, as the content loader reads them.
TEST_F(FileResourcesTest, ReadsAndListsTheContentFolderByPathsInIt) {
    const std::string c = _content.Path() + "/";
    WriteFile(c + "build.json", R"({"scenes": []})");
    // These are written after the store was opened, and it must still see them. "a/z.json" sorts
    // before "a.json" because the part "a" is shorter than "a.json"; comparing whole strings would
    // reverse them, since '.' is below '/'.
    for (const char* path : {"scenes/b.json", "scenes/a/z.json", "scenes/a.json", "scenes/ab.json", "scenes/.json",
                             "scenes/notes.txt", "scenes/deep/er/x.json"})
        WriteFile(c + path, path);
    // ReadFile starts at the content folder, not at "resources", and wants the full name with its
    // extension.
    EXPECT_EQ(_resources->ReadFile("build.json"), R"({"scenes": []})");
    EXPECT_EQ(_resources->ReadFile("scenes/a/z.json"), "scenes/a/z.json");
    EXPECT_FALSE(_resources->ReadFile("scenes/missing.json").has_value());
    EXPECT_FALSE(_resources->ReadFile("scenes").has_value());   // a folder is not a file
    // Folder by folder, as the paths' parts compare; ".json" alone is a name without an extension.
    EXPECT_EQ(_resources->ListFiles("scenes", ".json"),
              (std::vector<std::string>{"scenes/a/z.json", "scenes/a.json", "scenes/ab.json", "scenes/b.json", "scenes/deep/er/x.json"}));
    EXPECT_EQ(_resources->ListFiles("scenes/", ".txt"), std::vector<std::string>{"scenes/notes.txt"});
    EXPECT_TRUE(_resources->ListFiles("nowhere", ".json").empty());
    // The resources' own folder, where an authoring command writes.
    EXPECT_EQ(_resources->FolderOnDisk("PipePuzzleVariantsJson"), c + "resources/PipePuzzleVariantsJson");
    // Nothing has created "New", yet its path is returned, without the trailing slash.
    EXPECT_EQ(_resources->FolderOnDisk("New/"), c + "resources/New");
    LogCapture log;
    EXPECT_FALSE(_resources->ReadFile("../secret.json").has_value());
    EXPECT_TRUE(_resources->ListFiles("..", ".json").empty());
    // A refused folder gives an empty string, so a caller must check for it before building a path
    // from it.
    EXPECT_EQ(_resources->FolderOnDisk("../elsewhere"), "");
    EXPECT_EQ(log.Count("Resources: refused the path"), 3);
}

TEST(MemoryResources, HoldsContentFilesBesideResources) {
    MemoryResources memory;
    // "scenesx/y.json" shares the letters of "scenes" but not the folder, so matching on the bare
    // prefix would wrongly list it.
    for (const char* path : {"scenes/b.json", "scenes/a/z.json", "scenes/a.json", "scenes/x.txt", "scenesx/y.json", "top.json"})
        memory.SetFile(path, path);
    EXPECT_EQ(memory.ListFiles("scenes", ".json"), (std::vector<std::string>{"scenes/a/z.json", "scenes/a.json", "scenes/b.json"}));
    EXPECT_EQ(memory.ReadFile("top.json"), "top.json");
    EXPECT_FALSE(memory.ReadText("top").has_value());   // files are not resources
    // Nothing in memory has a place on disk, hence the empty string for a valid name too.
    EXPECT_EQ(memory.FolderOnDisk("anything"), "");
}

TEST(MemoryResources, ListsOnlyTheFolderItselfInByteOrder) {
    MemoryResources memory;
    for (const char* path : {"Pipes/b", "Pipes/B", "Pipes/a", "Pipes/sub/x", "Pipesx/y", "top"})
        memory.Set(path, path);
    EXPECT_EQ(memory.ListFolder("Pipes"), (std::vector<std::string>{"Pipes/B", "Pipes/a", "Pipes/b"}));
    // An empty name lists the top level here, though ReadText refuses an empty path.
    EXPECT_EQ(memory.ListFolder(""), std::vector<std::string>{"top"});
    EXPECT_EQ(memory.ReadText("Pipes/a"), "Pipes/a");
    EXPECT_FALSE(memory.ReadText("Pipes/c").has_value());
}

} // namespace
} // namespace vz
