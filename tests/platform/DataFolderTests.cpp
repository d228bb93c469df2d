// The data folder that holds chapters.txt, timers.txt and house.txt.
#include <gtest/gtest.h>

#include "TestFiles.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"

#include <csignal>
#include <cstdlib>
#include <optional>

#include <sys/resource.h>
#include <sys/stat.h>

namespace vz {
namespace {

using test::Names;
using test::ReadFile;
using test::RunInChild;
using test::TempFolder;
using test::WriteFile;

TEST(DataFolder, WriteReplacesContentByteForByteAndLeavesNoTemporaryFile) {
    TempFolder folder;
    auto files = OpenDataFolder(folder.Path());
    const std::string content = "Zoë 漢字 🙂\r\nsecond line\n\n";   // no BOM may be added
    // The first text has 43 bytes and the second 31, so a write that reused the old file without
    // cutting it would leave 12 stale bytes at the end.
    ASSERT_TRUE(files->WriteText("house.txt", "old content that is longer than the new one"));
    ASSERT_TRUE(files->WriteText("house.txt", content));
    // Read past the folder class as well as through it: a conversion done on writing and undone on
    // reading would show only here.
    EXPECT_EQ(ReadFile(folder / "house.txt"), content);
    EXPECT_EQ(files->ReadText("house.txt"), content);
    EXPECT_TRUE(files->Exists("house.txt"));
    EXPECT_EQ(Names(folder.Path()), std::set<std::string>{"house.txt"});

    ASSERT_TRUE(files->WriteText("empty.txt", ""));
    // An empty file is a present value, an optional that holds "", unlike the missing file of the
    // next test.
    EXPECT_EQ(files->ReadText("empty.txt"), "");
}

TEST(DataFolder, MissingFileIsEmptyWithoutAnError) {
    TempFolder folder;
    auto files = OpenDataFolder(folder.Path());
    LogCapture log;
    EXPECT_FALSE(files->ReadText("timers.txt").has_value());
    EXPECT_FALSE(files->ReadLines("timers.txt").has_value());
    EXPECT_FALSE(files->Exists("timers.txt"));
    EXPECT_TRUE(files->Delete("timers.txt"));   // absent afterwards
    EXPECT_EQ(log.CountAtLeast(LogLevel::Warning), 0);
}

TEST(DataFolder, DeleteAndRename) {
    TempFolder folder;
    auto files = OpenDataFolder(folder.Path());
    ASSERT_TRUE(files->WriteText("chapters.txt", "1\n2\n"));
    ASSERT_TRUE(files->Rename("chapters.txt", "chapters.old"));
    EXPECT_FALSE(files->Exists("chapters.txt"));
    EXPECT_EQ(files->ReadText("chapters.old"), "1\n2\n");
    EXPECT_TRUE(files->Delete("chapters.old"));
    EXPECT_TRUE(Names(folder.Path()).empty());

    LogCapture log;
    EXPECT_FALSE(files->Rename("missing.txt", "other.txt"));
    // The message has to carry both the name asked for and the system's reason (ENOENT).
    EXPECT_TRUE(log.Contains("missing.txt"));
    EXPECT_TRUE(log.Contains("No such file or directory"));
}

TEST(DataFolder, OpeningCreatesTheFolderWithItsParents) {
    TempFolder folder;
    const std::string nested = folder / "deep/er/vezer";
    auto files = OpenDataFolder(nested);
    EXPECT_EQ(files->Path(), nested);
    ASSERT_TRUE(files->WriteText("timers.txt", "[]"));
    EXPECT_EQ(ReadFile(nested + "/timers.txt"), "[]");
}

// A write stopped half way (the disk fills up) must leave the previous file whole.
TEST(DataFolder, FailedWriteLeavesTheOldContentAndNoTemporaryFile) {
    TempFolder folder;
    WriteFile(folder / "chapters.txt", "3\n1\n2\n");
    // The file size limit and the signal setting belong to the whole process, so they are changed
    // in a child and cannot reach the tests that run after this one.
    const int status = RunInChild([&] {
        auto files = OpenDataFolder(folder.Path());
        // By default SIGXFSZ ends the process at the limit. Ignored, the write call fails with
        // EFBIG instead, which is the "File too large" looked for below.
        signal(SIGXFSZ, SIG_IGN);
        // The limit is 64 KiB and the text 1 MiB, so the write breaks off with part of the text
        // already out, as on a disk that fills up.
        const rlimit limit{64 * 1024, 64 * 1024};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 10;
        LogCapture log;
        // A failed expectation in the child would not be counted by the parent, so each step that
        // goes wrong has its own exit code, 10 to 13.
        if (files->WriteText("chapters.txt", std::string(1024 * 1024, '7'))) return 11;
        if (log.Count("chapters.txt") != 1) return 12;
        if (!log.Contains("File too large")) return 13;
        return 0;
    });
    // The exit code means something only if the child ended by itself; a child killed by a signal
    // has to be told apart first.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadFile(folder / "chapters.txt"), "3\n1\n2\n");
    EXPECT_EQ(Names(folder.Path()), std::set<std::string>{"chapters.txt"});
}

TEST(DataFolder, WriteOverAFolderFailsWithTheSystemsReason) {
    TempFolder folder;
    // This makes house.txt a folder with a file in it. It must not be empty, since a plain remove
    // of an empty folder can succeed and the refused delete below would prove nothing.
    WriteFile(folder / "house.txt/inside", "x");
    auto files = OpenDataFolder(folder.Path());
    LogCapture log;
    EXPECT_FALSE(files->WriteText("house.txt", "{}"));
    // Counted before the reads and the delete below, which log messages of their own.
    EXPECT_EQ(log.CountAtLeast(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("could not write house.txt: a folder stands where the file belongs (Is a directory)"));
    EXPECT_EQ(Names(folder.Path()), std::set<std::string>{"house.txt"});

    EXPECT_EQ(files->Read("house.txt").state, FileRead::Unreadable);   // unreadable is logged
    EXPECT_FALSE(files->ReadText("house.txt").has_value());
    EXPECT_TRUE(log.Contains("could not read house.txt: it is a folder, not a file; it is left as it is"));
    EXPECT_FALSE(files->Delete("house.txt"));
    EXPECT_TRUE(log.Contains("could not delete house.txt"));
}

// A process killed mid-write leaves "<name>.tmp-<pid>"; the next start clears it away once
// that process is gone, and never touches a live writer's file.
TEST(DataFolder, OpeningRemovesTemporaryFilesOfDeadWriters) {
    TempFolder folder;
    WriteFile(folder / "timers.txt", "[1]");
    const std::string dead = "timers.txt.tmp-999999999";   // above any pid
    // The parent's pid stands for another writer that still runs, so its half-written file has to
    // survive the opening.
    const std::string live = "timers.txt.tmp-" + std::to_string(getppid());
    WriteFile(folder / dead, "[1, half");
    WriteFile(folder / live, "[2, still being written");
    // This name has ".tmp-" in it too, but no process number after it, so it is not taken for one
    // of the folder's own temporary files.
    WriteFile(folder / "notes.tmp-draft", "not ours");
    auto files = OpenDataFolder(folder.Path());
    EXPECT_EQ(Names(folder.Path()), (std::set<std::string>{"timers.txt", live, "notes.tmp-draft"}));
    EXPECT_EQ(files->ReadText("timers.txt"), "[1]");
}

TEST(DataFolder, NamesThatAreNotPlainAreRefusedEverywhere) {
    TempFolder root;
    const std::string inside = root / "data";
    // The name with a NUL gives its length, 8, because a string built from the literal alone would
    // stop at the NUL and become the plain name "nul".
    const std::string refused[] = {"", ".", "..", "a/b", "../escape.txt", "/etc/passwd", "a\\b",
                                   std::string("nul\0.txt", 8), "dir/"};
    // The folder in memory has to refuse the same names as the one on disk, or a test that runs on
    // it could pass with a name the real folder rejects.
    std::unique_ptr<IDataFolder> folders[] = {OpenDataFolder(inside), MakeMemoryDataFolder()};
    for (auto& files : folders) {
        ASSERT_TRUE(files->WriteText("good.txt", "kept"));
        for (const std::string& name : refused) {
            SCOPED_TRACE(files->Path() + " | " + name);
            // A fresh capture for each name, so the counts below start from zero.
            LogCapture log;
            EXPECT_FALSE(IsPlainFileName(name));
            EXPECT_FALSE(files->WriteText(name, "x"));
            EXPECT_FALSE(files->ReadText(name).has_value());
            EXPECT_FALSE(files->ReadLines(name).has_value());
            EXPECT_FALSE(files->Exists(name));
            EXPECT_FALSE(files->Delete(name));
            EXPECT_FALSE(files->Rename("good.txt", name));
            EXPECT_FALSE(files->Rename(name, "good.txt"));
            // Seven calls above go through the folder: write, two reads, exists, delete and a
            // rename in each direction. Each is told once, and IsPlainFileName itself logs
            // nothing.
            EXPECT_EQ(log.CountAtLeast(LogLevel::Error), 7);
            EXPECT_EQ(log.Count("not a plain file name"), 7);
        }
        // The refused renames had good.txt as source and as target, so a rename that went through
        // would have lost or replaced it.
        EXPECT_EQ(files->ReadText("good.txt"), "kept");
    }
    // A "../escape.txt" that got through would have landed here, next to the data folder.
    EXPECT_EQ(Names(root.Path()), std::set<std::string>{"data"});
    EXPECT_EQ(Names(inside), std::set<std::string>{"good.txt"});
    // Dots are refused only when they are the whole name; a leading dot or two dots inside a name
    // are fine.
    for (const char* plain : {"chapters.txt", "house", ".hidden", "a..b", "timers.txt.bak"})
        EXPECT_TRUE(IsPlainFileName(plain)) << plain;
}

// A line feed ends a line and does not start another: "5\n" is one line, "\n" is one empty line
// and "a\n\nb\n" is three. A last line without a line feed still counts and keeps its carriage
// return.
TEST(DataFolder, LinesSplitOnLineFeedsWithoutTheirCarriageReturns) {
    struct Case { const char* text; std::vector<std::string> lines; };
    const Case cases[] = {
        {"", {}},
        {"5", {"5"}},
        {"5\n", {"5"}},
        {"3\n1\n2", {"3", "1", "2"}},
        {"3\r\n1\r\n2\r\n", {"3", "1", "2"}},
        {"a\n\nb\n", {"a", "", "b"}},
        {"\n", {""}},
        {"\n\n", {"", ""}},
        {"a\rb\n", {"a\rb"}},      // only a CR right before the LF goes
        {"a\r\r\n", {"a\r"}},
        {"last\r", {"last\r"}},
    };
    TempFolder folder;
    auto files = OpenDataFolder(folder.Path());
    auto memory = MakeMemoryDataFolder();
    for (const Case& c : cases) {
        // Printed through gtest so that the line feeds and carriage returns show as escapes in a
        // failure's trace.
        SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
        // The split is checked by itself first, then through both folders, so a failure tells
        // whether the splitting or the storing is at fault.
        EXPECT_EQ(SplitLines(c.text), c.lines);
        ASSERT_TRUE(files->WriteText("chapters.txt", c.text));
        EXPECT_EQ(files->ReadLines("chapters.txt"), c.lines);
        ASSERT_TRUE(memory->WriteText("chapters.txt", c.text));
        EXPECT_EQ(memory->ReadLines("chapters.txt"), c.lines);
    }
}

// No file the game writes comes near the bound; a larger one is damaged and is not read at
// all, so neither a huge timers.txt nor a huge chapters.txt can hold the start up or take the
// memory. Both folders answer the same.
TEST(DataFolder, AFileBeyondTheBoundIsTooLargeAndNotRead) {
    TempFolder folder;
    auto files = OpenDataFolder(folder.Path());
    auto memory = MakeMemoryDataFolder();
    IDataFolder* both[] = {files.get(), memory.get()};
    // The bound is inclusive: a file of exactly kMaxDataFileBytes, 1048576, is read whole, and the
    // one byte more in timers.txt makes it 1048577 and too large. Writing has no such bound, so
    // both writes succeed.
    const std::string atTheBound(kMaxDataFileBytes, '\n');
    for (IDataFolder* f : both) {
        SCOPED_TRACE(f->Path());
        ASSERT_TRUE(f->WriteText("chapters.txt", atTheBound));
        ASSERT_TRUE(f->WriteText("timers.txt", atTheBound + "x"));
        LogCapture log;
        const TextFile read = f->Read("chapters.txt");
        EXPECT_EQ(read.state, FileRead::Read);
        EXPECT_EQ(read.text.size(), kMaxDataFileBytes);
        EXPECT_EQ(log.CountAtLeast(LogLevel::Warning), 0);

        const TextFile tooLarge = f->Read("timers.txt");
        // A state of its own, apart from Missing and Unreadable, lets the caller move the file
        // aside; no part of the text is handed out.
        EXPECT_EQ(tooLarge.state, FileRead::TooLarge);
        EXPECT_TRUE(tooLarge.text.empty());
        EXPECT_FALSE(f->ReadLines("timers.txt").has_value());
        EXPECT_TRUE(log.Contains("timers.txt holds 1048577 bytes, more than the game ever writes there"));
        EXPECT_TRUE(log.Contains("treated as damaged"));
        EXPECT_TRUE(f->Exists("timers.txt"));   // reading it changes nothing

        // The caller keeps a damaged file aside, replacing an older one there.
        ASSERT_TRUE(f->WriteText("timers.txt.bad", "older"));
        EXPECT_TRUE(f->KeepAside("timers.txt"));
        EXPECT_FALSE(f->Exists("timers.txt"));
        // Still too large under the new name: the damaged bytes themselves were moved, and
        // "older", which would read normally, was replaced.
        EXPECT_EQ(f->Read("timers.txt.bad").state, FileRead::TooLarge);
        EXPECT_TRUE(log.Contains("the damaged timers.txt is kept aside as timers.txt.bad"));
        EXPECT_FALSE(f->KeepAside("timers.txt"));   // nothing there any more: told, false
    }
}

// What is not a plain file in a file's place is left alone and answers at once: a pipe would
// otherwise stop the start before the first frame, a device would never end.
TEST(DataFolder, APipeOrADeviceInAFilesPlaceIsUnreadableAndLeftAlone) {
    TempFolder folder;
    // Opening a pipe for reading waits until some process opens it for writing, and here none
    // does, so a plain open would hang the test.
    ASSERT_EQ(mkfifo((folder / "timers.txt").c_str(), 0644), 0);
    // The link leads to a device, so the kind of the target is what counts, not that of the link.
    // The size bound could not catch it by size either, as a device like this reports none.
    ASSERT_EQ(symlink("/dev/zero", (folder / "chapters.txt").c_str()), 0);
    auto files = OpenDataFolder(folder.Path());
    LogCapture log;
    EXPECT_EQ(files->Read("timers.txt").state, FileRead::Unreadable);
    EXPECT_EQ(files->Read("chapters.txt").state, FileRead::Unreadable);
    EXPECT_EQ(log.Count("it is not a plain file; it is left as it is"), 2);
    EXPECT_EQ(Names(folder.Path()), (std::set<std::string>{"chapters.txt", "timers.txt"}));
}

// Sets one environment variable for the length of a scope and puts the earlier state back at its
// end, also when a test leaves early. The environment is shared by the whole process, so a value
// left behind would reach later tests.
class ScopedEnv {
public:
    explicit ScopedEnv(const char* name) : _name(name) {
        // Copied into a string, because the pointer getenv returns may no longer hold after the
        // variable is set again.
        if (const char* v = std::getenv(name)) _old = v;
    }
    ~ScopedEnv() { Set(_old ? _old->c_str() : nullptr); }
    // Null removes the variable while "" sets it to an empty value; the cases below need both.
    void Set(const char* value) {
        if (value) setenv(_name, value, 1);
        else unsetenv(_name);
    }
private:
    // Only the pointer is kept, so the name must outlive the object; the string literals used
    // below do.
    const char* _name;
    // No value means that the variable was not set at all, which the destructor restores by
    // unsetting it instead of setting it empty.
    std::optional<std::string> _old;
};

TEST(DataFolder, DefaultPathFollowsTheXdgConvention) {
    // Declared outside the loop, so the player's own values come back once, after the last case.
    ScopedEnv xdg("XDG_DATA_HOME"), home("HOME");
    struct Case { const char* xdg; const char* home; const char* expected; };
    // XDG_DATA_HOME wins if it is an absolute path, and a trailing slash is not doubled. Relative,
    // empty or unset, it gives way to .local/share under HOME, and with HOME unset or empty too a
    // folder in the working directory is left.
    const Case cases[] = {
        {"/data/xdg", "/home/p", "/data/xdg/vezer"},
        {"/data/xdg/", "/home/p", "/data/xdg/vezer"},
        {"relative/xdg", "/home/p", "/home/p/.local/share/vezer"},   // invalid, ignored
        {"", "/home/p", "/home/p/.local/share/vezer"},
        {nullptr, "/home/p", "/home/p/.local/share/vezer"},
        {nullptr, nullptr, "./vezer-data"},
        {nullptr, "", "./vezer-data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        xdg.Set(c.xdg);
        home.Set(c.home);
        // The path has to be worked out from the environment on each call; a value kept from the
        // first case would fail the later ones.
        EXPECT_EQ(DefaultDataFolderPath(), c.expected);
    }
}

} // namespace
} // namespace vz
