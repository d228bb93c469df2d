// The preferences store when its file cannot be used the usual way: a full disk, a read-only
// folder or file, a path that cannot be opened, a damaged file, an empty one, a folder in its
// place, a header SQLite will not write. Only a damaged file is moved aside; every other file
// stays as it was, the game plays on from what it holds and reads back what it wrote, and the
// next start — the trouble gone — finds the progress that reached the disk.
#include <gtest/gtest.h>

#include "TestFiles.h"
#include "platform/Log.h"
#include "platform/Preferences.h"

#include <fstream>

#include <sys/mount.h>
#include <sys/stat.h>

#include <sched.h>

namespace vz {
namespace {

using test::FailuresInChild;
using test::Names;
using test::ReadFile;
using test::TempFolder;
using test::WriteFile;
namespace fs = std::filesystem;

std::string StoreFile(const std::string& folder) { return folder + "/prefs.sqlite3"; }

// The progress a player had before the trouble: room 4 passed, 120 coins.
void SaveProgress(const std::string& folder) {
    auto prefs = OpenSqlitePreferences(folder);
    prefs->SetInt("ProgressRoom", 4);
    prefs->SetInt("CoinsCollected", 120);
}

void Overwrite(const std::string& file, std::size_t at, const std::string& bytes) {
    std::string whole = ReadFile(file);
    whole.replace(at, bytes.size(), bytes);
    WriteFile(file, whole);
}

// The names of the files kept aside by the store ("prefs.sqlite3.<kind>-…", companions not
// counted).
std::vector<std::string> Aside(const std::string& folder, const std::string& kind) {
    std::vector<std::string> names;
    for (const std::string& name : Names(folder)) {
        const bool companion = name.ends_with("-wal") || name.ends_with("-shm");
        if (name.rfind("prefs.sqlite3." + kind + "-", 0) == 0 && !companion) names.push_back(name);
    }
    return names;
}

enum class Limit { None, FullDisk, FileModes };
enum class Fate {
    Kept,          // the file (or whatever stands in its place) is byte for byte what it was
    MovedAside,    // damaged: "prefs.sqlite3.corrupt-…" holds it, a fresh store took its place
    CarriedOver,   // "prefs.sqlite3.unwritable-…" holds it, a fresh store holds its values
    Used,          // the file itself is the store and was written
};

struct StoreTrouble {
    const char* name;
    std::function<void(const std::string& folder)> make;
    Limit limit;
    Fate fate;
    const char* told;           // words the log must hold
    bool readsOldProgress;      // the run starts from the progress the file held
    bool savesThisRun;          // what the run writes reaches the disk
    bool troubleStays;          // the next start meets the same trouble (nothing to free)
};

TEST(StoreTrouble, OnlyADamagedFileIsMovedAsideAndTheProgressIsNeverLost) {
    const StoreTrouble cases[] = {
        {"full disk", SaveProgress, Limit::FullDisk, Fate::Kept, "the disk is full", true, false, false},
        {"read-only folder",
         [](const std::string& folder) {
             SaveProgress(folder);
             chmod(StoreFile(folder).c_str(), 0666);
             chmod(folder.c_str(), 0555);
         },
         Limit::FileModes, Fate::Kept, "the data folder is read-only", true, false, false},
        {"read-only file",
         [](const std::string& folder) {
             SaveProgress(folder);
             chmod(folder.c_str(), 0777);
             chmod(StoreFile(folder).c_str(), 0444);
         },
         Limit::FileModes, Fate::Kept, "prefs.sqlite3 is read-only", true, false, false},
        {"unopenable path",
         [](const std::string& folder) {
             fs::create_directories(folder);
             fs::create_symlink(folder + "/no-such-folder/prefs.sqlite3", StoreFile(folder));
         },
         Limit::None, Fate::Kept, "it cannot be opened", false, false, true},
        {"garbage bytes", [](const std::string& folder) { WriteFile(StoreFile(folder), std::string(4096, '\x5A')); },
         Limit::None, Fate::MovedAside, "file is not a database", false, true, false},
        {"zero-length file", [](const std::string& folder) { WriteFile(StoreFile(folder), ""); }, Limit::None, Fate::Used, "",
         false, true, false},
        {"a folder in its place", [](const std::string& folder) { WriteFile(StoreFile(folder) + "/inside", "x"); }, Limit::None,
         Fate::Kept, "is a folder, not a file", false, false, true},
        {"a header SQLite will not write (write version 211)",
         [](const std::string& folder) {
             SaveProgress(folder);
             Overwrite(StoreFile(folder), 18, "\xD3");
         },
         Limit::None, Fate::CarriedOver, "could be read but never written", true, true, false},
    };
    for (const StoreTrouble& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder root;
        chmod(root.Path().c_str(), 0755);   // the child may meet the folder as another user
        const std::string data = root / "data";
        c.make(data);
        const std::string file = StoreFile(data);
        std::error_code ec;
        const bool folderInPlace = fs::is_directory(file, ec);
        const std::string before = folderInPlace ? std::string() : ReadFile(file);

        const auto failures = FailuresInChild([&](std::vector<std::string>& fail) {
            Log::SetConsole(false);
            if (c.limit == Limit::FileModes && !test::ObeyFileModes()) return fail.push_back("cannot give up root's rights");
            if (c.limit == Limit::FullDisk && !test::LimitFileSize(0)) return fail.push_back("cannot limit the file size");
            LogCapture log;
            auto prefs = OpenSqlitePreferences(data);
            const int room = prefs->GetInt("ProgressRoom"), coins = prefs->GetInt("CoinsCollected");
            if (room != (c.readsOldProgress ? 4 : 0) || coins != (c.readsOldProgress ? 120 : 0))
                fail.push_back("started from room " + std::to_string(room) + " with " + std::to_string(coins) + " coins");
            prefs->WriteTogether([&] {
                prefs->SetInt("ProgressRoom", 5);
                prefs->SetInt("CoinsCollected", 130);
            });
            // What the game wrote is what it reads, saved or not.
            if (prefs->GetInt("ProgressRoom") != 5 || prefs->GetInt("CoinsCollected") != 130)
                fail.push_back("the values written do not read back");
            if (prefs->UnsavedChanges() != (c.savesThisRun ? 0 : 2))
                fail.push_back(std::to_string(prefs->UnsavedChanges()) + " unsaved changes");
            if (*c.told && !log.Contains(c.told)) fail.push_back(std::string("the log does not say \"") + c.told + "\"");
            if (log.Count("your progress cannot be saved") > 1) fail.push_back("told more than once");
            if (c.savesThisRun != !log.Contains("your progress cannot be saved")) fail.push_back("told wrongly whether it saves");
            prefs.reset();
            if (!c.savesThisRun && !log.Contains("2 changes of this run could not be saved"))
                fail.push_back("closing did not tell what was not saved");
        });
        for (const auto& f : failures) ADD_FAILURE() << f;

        // The trouble is gone (room on the disk, the modes given back).
        chmod(data.c_str(), 0755);
        if (!folderInPlace) chmod(file.c_str(), 0644);
        switch (c.fate) {
        case Fate::Kept:
            if (folderInPlace) EXPECT_EQ(Names(file), std::set<std::string>{"inside"});
            else EXPECT_TRUE(fs::is_symlink(file) || ReadFile(file) == before) << "the file changed";
            EXPECT_TRUE(Aside(data, "corrupt").empty());
            EXPECT_TRUE(Aside(data, "unwritable").empty());
            break;
        case Fate::MovedAside: {
            const auto aside = Aside(data, "corrupt");
            ASSERT_EQ(aside.size(), 1u);
            EXPECT_TRUE(ReadFile(data + "/" + aside.front()) == before);
            break;
        }
        case Fate::CarriedOver: {
            const auto aside = Aside(data, "unwritable");
            ASSERT_EQ(aside.size(), 1u);
            EXPECT_TRUE(ReadFile(data + "/" + aside.front()) == before);
            EXPECT_EQ(static_cast<unsigned char>(ReadFile(file)[18]), 2) << "the fresh store is one SQLite writes";
            break;
        }
        case Fate::Used:
            EXPECT_TRUE(Aside(data, "corrupt").empty());
            break;
        }
        if (c.troubleStays) continue;
        LogCapture log;
        auto next = OpenSqlitePreferences(data);
        EXPECT_EQ(log.CountAtLeast(LogLevel::Warning), 0);
        const bool saved = c.savesThisRun;
        EXPECT_EQ(next->GetInt("ProgressRoom"), saved ? 5 : c.readsOldProgress ? 4 : 0);
        EXPECT_EQ(next->GetInt("CoinsCollected"), saved ? 130 : c.readsOldProgress ? 120 : 0);
        next->SetInt("ProgressRoom", 6);   // and it saves from now on
        EXPECT_EQ(next->UnsavedChanges(), 0);
    }
}

// The disk fills up while the game runs and frees again: what could not be written waits in
// memory (read back all the while), the player is told once, and the next combined write
// — the end of the next room — takes everything that waited to the disk.
TEST(StoreTrouble, WritesThatWaitedReachTheDiskWithTheNextCombinedWrite) {
    TempFolder folder;
    SaveProgress(folder.Path());
    const auto failures = FailuresInChild([&](std::vector<std::string>& fail) {
        Log::SetConsole(false);
        auto prefs = OpenSqlitePreferences(folder.Path());
        LogCapture log;
        if (!test::LimitFileSize(0)) return fail.push_back("cannot limit the file size");
        prefs->SetInt("CoinsCollected", 150);
        prefs->SetInt("CoinsCollected", 170);
        prefs->DeleteKey("ProgressRoom");
        if (prefs->GetInt("CoinsCollected") != 170 || prefs->HasKey("ProgressRoom")) fail.push_back("reads what was written");
        if (prefs->UnsavedChanges() != 2) fail.push_back("two keys wait");
        if (log.Count("your progress cannot be saved right now") != 1 || !log.Contains("the disk is full"))
            fail.push_back("told once that the disk is full: " + (log.Lines().empty() ? std::string("(nothing)") : log.Lines().front().text));
        prefs->WriteTogether([&] { prefs->SetInt("SinglePlayerCurrentRoom", 5); });   // still full: all of it waits
        if (prefs->UnsavedChanges() != 3) fail.push_back("the combined write waits too");
        if (!test::RaiseFileSizeLimit()) return fail.push_back("cannot give the room back");
        prefs->WriteTogether([&] { prefs->SetInt("ProgressRoom", 6); });
        if (prefs->UnsavedChanges() != 0) fail.push_back("still waiting after the room came back");
        if (!log.Contains("progress is saved again (3 waiting changes reached")) fail.push_back("not told it saves again");
        if (log.Count("your progress cannot be saved") != 1) fail.push_back("told again");
    });
    for (const auto& f : failures) ADD_FAILURE() << f;
    auto prefs = OpenSqlitePreferences(folder.Path());
    EXPECT_EQ(prefs->GetInt("CoinsCollected"), 170);
    EXPECT_EQ(prefs->GetInt("ProgressRoom"), 6);
    EXPECT_EQ(prefs->GetInt("SinglePlayerCurrentRoom"), 5);
}

// The disk as a player meets it: a small tmpfs filled to the last byte. This needs a mount
// (root, in a mount namespace of its own that ends with the child); where that is not
// allowed the file size limit of the cases above stands in for it.
TEST(StoreTrouble, OnASmallDiskThatFillsUpTheProgressStaysWhereItIs) {
    TempFolder root;
    const std::string disk = root / "disk";
    fs::create_directories(disk);
    const auto failures = FailuresInChild([&](std::vector<std::string>& fail) {
        Log::SetConsole(false);
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=200k") != 0)
            return fail.push_back("skip");
        const std::string data = disk + "/d";
        SaveProgress(data);
        {
            std::ofstream fill(disk + "/fill", std::ios::binary);
            const std::string block(4096, '\0');
            while (fill.write(block.data(), static_cast<std::streamsize>(block.size()))) {}
        }
        const std::string before = ReadFile(StoreFile(data));
        LogCapture log;
        {
            auto prefs = OpenSqlitePreferences(data);
            if (prefs->GetInt("ProgressRoom") != 4) fail.push_back("the full disk hid the progress");
            prefs->WriteTogether([&] { prefs->SetInt("ProgressRoom", 5); });
            if (prefs->GetInt("ProgressRoom") != 5) fail.push_back("the value written does not read back");
        }
        if (!log.Contains("the disk is full")) fail.push_back("not told that the disk is full");
        if (ReadFile(StoreFile(data)) != before || !Aside(data, "corrupt").empty()) fail.push_back("the store was touched");
        fs::remove(disk + "/fill");
        LogCapture next;
        auto prefs = OpenSqlitePreferences(data);
        if (prefs->GetInt("ProgressRoom") != 4 || next.CountAtLeast(LogLevel::Warning) != 0)
            fail.push_back("the next start lost the progress");
        prefs->SetInt("ProgressRoom", 5);
        if (prefs->UnsavedChanges() != 0) fail.push_back("it does not save once there is room");
    });
    if (failures.size() == 1 && failures.front() == "skip")
        GTEST_SKIP() << "mounting a small tmpfs is not allowed here (it needs root); the full-disk row of "
                        "OnlyADamagedFileIsMovedAsideAndTheProgressIsNeverLost covers it with a file size limit";
    for (const auto& f : failures) ADD_FAILURE() << f;
}

} // namespace
} // namespace vz
