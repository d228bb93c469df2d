// The preferences store under the things that go wrong on a phone: the game killed right
// after a write, a damaged database file, a write that the disk refuses.
#include <gtest/gtest.h>

#include "TestFiles.h"
#include "platform/Log.h"
#include "platform/Preferences.h"

#include <sqlite3.h>

#include <csignal>
#include <functional>
#include <random>

#include <sys/resource.h>

namespace vz {
namespace {

using test::Names;
using test::ReadFile;
using test::RunInChild;
using test::TempFolder;
using test::WriteFile;

// One row of the kill test. The parent runs `before`, a child process runs `write` and dies, and
// the parent then opens the folder again and runs `check`.
struct KillCase {
    const char* name;
    std::function<void(IPreferences&)> before;   // in the parent, store closed before the kill
    std::function<void(IPreferences&)> write;    // in the child, which is killed right after
    // Gets a store opened after the kill, as const, so it judges what the disk kept and cannot
    // change it.
    std::function<void(const IPreferences&)> check;
};

// The write runs in a child process because SIGKILL cannot be caught and would end the test runner
// as well. The two processes exchange nothing but the folder and the exit status, so whatever
// `check` reads has come through the files.
TEST(PreferencesDurability, WriteSurvivesAKillRightAfterTheCall) {
    const auto nothing = [](IPreferences&) {};
    const KillCase cases[] = {
        {"int", nothing, [](IPreferences& p) { p.SetInt("CoinsCollected", 1234); },
         [](const IPreferences& p) { EXPECT_EQ(p.GetInt("CoinsCollected"), 1234); }},
        {"negative int", nothing, [](IPreferences& p) { p.SetInt("PetType", -1); },
         [](const IPreferences& p) { EXPECT_EQ(p.GetInt("PetType", 7), -1); }},
        {"float", nothing, [](IPreferences& p) { p.SetFloat("ResolutionWidth", 1080.5f); },
         [](const IPreferences& p) { EXPECT_EQ(p.GetFloat("ResolutionWidth"), 1080.5f); }},
        {"string", nothing, [](IPreferences& p) { p.SetString("InstallVersion", "1.2.3"); },
         [](const IPreferences& p) { EXPECT_EQ(p.GetString("InstallVersion", "0.0.0"), "1.2.3"); }},
        {"overwrite", [](IPreferences& p) { p.SetInt("ProgressRoom", 3); },
         [](IPreferences& p) { for (int i = 4; i <= 200; ++i) p.SetInt("ProgressRoom", i); },
         [](const IPreferences& p) { EXPECT_EQ(p.GetInt("ProgressRoom"), 200); }},
        {"type change", [](IPreferences& p) { p.SetInt("Music", 1); },
         [](IPreferences& p) { p.SetString("Music", "off"); },
         [](const IPreferences& p) {
             EXPECT_EQ(p.GetString("Music"), "off");
             // The string took the place of the int under the same key, so the int read falls back
             // to its default, -5, and not to the old 1.
             EXPECT_EQ(p.GetInt("Music", -5), -5);
         }},
        {"delete key", [](IPreferences& p) { p.SetInt("Sound", 1); p.SetInt("Music", 1); },
         [](IPreferences& p) { p.DeleteKey("Sound"); },
         [](const IPreferences& p) {
             EXPECT_FALSE(p.HasKey("Sound"));
             // The neighbouring key shows that the delete removed one row and not the whole table.
             EXPECT_TRUE(p.HasKey("Music"));
         }},
        {"delete all", [](IPreferences& p) { p.SetInt("Sound", 1); p.SetString("InstallVersion", "1.0.0"); },
         [](IPreferences& p) { p.DeleteAll(); },
         [](const IPreferences& p) {
             EXPECT_FALSE(p.HasKey("Sound"));
             EXPECT_FALSE(p.HasKey("InstallVersion"));
         }},
    };
    for (const KillCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        // The store is a temporary that dies at the end of this statement, so the parent's
        // connection is closed before the child opens its own.
        c.before(*OpenSqlitePreferences(folder.Path()));

        const int status = RunInChild([&] {
            auto prefs = OpenSqlitePreferences(folder.Path());
            c.write(*prefs);
            raise(SIGKILL);   // no destructor, no close, no checkpoint
            return 0;
        });
        // A child that returned normally or died of another signal would prove nothing about the
        // kill, so the test stops here rather than judge its files.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        // The capture starts before the store is opened, so that messages from the opening itself
        // are counted. Picking up what a killed run left behind is an ordinary start and must not
        // produce a warning.
        LogCapture log;
        auto prefs = OpenSqlitePreferences(folder.Path());
        EXPECT_EQ(log.CountAtLeast(LogLevel::Warning), 0);
        c.check(*prefs);
    }
}

// A combined write (a room's end moves the position, the pass count and the order together):
// killed inside it, none of it is there at the next start; killed right after, all of it.
TEST(PreferencesDurability, ACombinedWriteIsThereWholeOrNotAtAll) {
    for (const bool killInside : {true, false}) {
        SCOPED_TRACE(killInside ? "killed inside" : "killed after");
        TempFolder folder;
        {
            // The starting values 5 and 1 are written in a scope of their own, so this store is
            // closed before the child starts.
            auto prefs = OpenSqlitePreferences(folder.Path());
            prefs->SetInt("CurrentShuffledRoom", 5);
            prefs->SetInt("NumberOfTimesAllChaptersPassed", 1);
        }
        const int status = RunInChild([&] {
            auto prefs = OpenSqlitePreferences(folder.Path());
            prefs->WriteTogether([&] {
                prefs->SetInt("CurrentShuffledRoom", 6);
                // If the inner call committed by itself, the kill inside would leave a pass count
                // of 2 next to the old room 5. The parent expects 1 there, which catches that.
                prefs->WriteTogether([&] { prefs->SetInt("NumberOfTimesAllChaptersPassed", 2); });   // nested: one step
                // A failed expectation in the child would not reach the parent's results. Exit
                // code 3 makes the status a normal exit instead, so the signal check in the parent
                // fails and prints it.
                if (prefs->GetInt("CurrentShuffledRoom") != 6) _exit(3);   // reads see the new values at once
                if (killInside) raise(SIGKILL);
                // This is the second write to the same key within one step, 6 and then 0. The last
                // one counts, so the parent expects 0 after a completed step, and 6 in neither
                // case.
                prefs->SetInt("CurrentShuffledRoom", 0);
            });
            // Reached only when the combined write has returned, so from here on both values must
            // already be durable.
            raise(SIGKILL);
            return 0;
        });
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
        auto prefs = OpenSqlitePreferences(folder.Path());
        // Killed inside, the pair is still 5 and 1; killed after, it is 0 and 2. A mix such as 5
        // and 2 would mean the step had been split.
        EXPECT_EQ(prefs->GetInt("CurrentShuffledRoom"), killInside ? 5 : 0);
        EXPECT_EQ(prefs->GetInt("NumberOfTimesAllChaptersPassed"), killInside ? 1 : 2);
    }
}

// A store with enough rows to span many database pages, closed cleanly.
void MakeRealDatabase(const std::string& folder) {
    auto prefs = OpenSqlitePreferences(folder);
    // The values alone take 400 × 200 = 80,000 bytes, close to 20 pages of 4096 bytes, so damage
    // placed a few pages in still hits pages in use.
    for (int i = 0; i < 400; ++i)
        prefs->SetString("Key" + std::to_string(i), std::string(200, static_cast<char>('a' + i % 26)));
}

// Works on the file through a plain SQLite connection of its own, past the store. sqlite3_open
// creates a missing file, and sqlite3_exec runs several statements separated by semicolons in
// order, so one call can build a foreign table or install a set of triggers.
void WithDatabase(const std::string& file, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// "prefs.sqlite3.corrupt-YYYYMMDD-HHMMSS"
bool IsAsideName(const std::string& name) {
    const std::string prefix = "prefs.sqlite3.corrupt-";
    // The 15 characters are 8 for the date, 1 dash and 6 for the time. The exact length also keeps
    // out the "-wal" companion of a moved file, so only the database copy itself matches.
    if (name.size() != prefix.size() + 15 || name.compare(0, prefix.size(), prefix) != 0) return false;
    for (std::size_t i = prefix.size(); i < name.size(); ++i) {
        const bool dash = i == prefix.size() + 8;
        if (dash ? name[i] != '-' : (name[i] < '0' || name[i] > '9')) return false;
    }
    return true;
}

// One kind of damage: `make` leaves the damaged file in an empty folder, and `reason` is the text
// that the store's log must then contain.
struct BrokenFile {
    const char* name;
    std::function<void(const std::string& folder)> make;
    const char* reason;   // SQLite's words for what it found
};

std::string DatabaseFile(const std::string& folder) { return folder + "/prefs.sqlite3"; }

// Replaces bytes in place. While `at + bytes.size()` stays within the file, its size and all later
// offsets are unchanged, so nothing but the chosen bytes is damaged. An `at` past the end makes
// std::string::replace throw.
void Overwrite(const std::string& file, std::size_t at, const std::string& bytes) {
    std::string whole = ReadFile(file);
    whole.replace(at, bytes.size(), bytes);
    WriteFile(file, whole);
}

// Where the key index holds `key`: the place it occurs without the table row's "string" after it.
std::size_t IndexEntryOf(const std::string& file, const std::string& key) {
    // `file` holds the bytes of the database here, not a path. Each hit followed by "string" is a
    // table row and is skipped. The key should not be the start of another one: "Key123" is unique
    // among Key0 to Key399, while "Key12" would also match "Key120".
    for (std::size_t at = file.find(key); at != std::string::npos; at = file.find(key, at + 1))
        if (file.compare(at + key.size(), 6, "string") != 0) return at;
    return std::string::npos;
}

// Every row goes through the same steps: damage the file, remember its bytes, open the store, then
// check the log, the copy moved aside, the empty new store, and a second opening that finds
// nothing wrong.
TEST(PreferencesRecovery, BrokenDatabaseIsMovedAsideAndAFreshStoreUsed) {
    const BrokenFile broken[] = {
        {"garbage bytes",
         [](const std::string& folder) {
             // The fixed seed gives the same garbage in every run, so a failure can be repeated.
             std::mt19937 bytes(7);
             std::string garbage(8192, '\0');
             for (char& c : garbage) c = static_cast<char>(bytes());
             WriteFile(DatabaseFile(folder), garbage);
         },
         "file is not a database"},
        {"text file", [](const std::string& folder) { WriteFile(DatabaseFile(folder), "this is not a database\n"); },
         "file is not a database"},
        {"truncated database",
         [](const std::string& folder) {
             MakeRealDatabase(folder);
             const std::string whole = ReadFile(DatabaseFile(folder));
             // The first two fifths keep a good header, but that header counts more pages than the
             // file now has.
             WriteFile(DatabaseFile(folder), whole.substr(0, whole.size() * 2 / 5));
         },
         "malformed"},
        {"header of a database, nothing else",
         [](const std::string& folder) {
             MakeRealDatabase(folder);
             // SQLite's file header is 100 bytes long, so the magic string is intact while not
             // even the first page is complete.
             WriteFile(DatabaseFile(folder), ReadFile(DatabaseFile(folder)).substr(0, 100));
         },
         "malformed"},
        {"damaged page",
         [](const std::string& folder) {
             MakeRealDatabase(folder);
             // Offset 3 × 4096 = 12288 is where the fourth page starts. The whole page is filled
             // with one byte value, which is no valid page type, while the header and the pages
             // before it stay good.
             Overwrite(DatabaseFile(folder), 3 * 4096, std::string(4096, '\x5A'));
         },
         "malformed"},
        {"wrong free-page count, found only by the check",
         [](const std::string& folder) {
             MakeRealDatabase(folder);
             // The header keeps this count as four big-endian bytes, so the file now claims 5 free
             // pages. The explicit length 4 is needed because the literal starts with a NUL and
             // would otherwise give an empty string.
             Overwrite(DatabaseFile(folder), 36, std::string("\0\0\0\x05", 4));
         },
         "integrity_check failed"},
        {"an index entry that points at the wrong row, which the quick check misses",
         [](const std::string& folder) {
             MakeRealDatabase(folder);
             // The table's record reads "Key123" "string" …; the key index's reads "Key123"
             // and then the row id, one byte here.
             std::string whole = ReadFile(DatabaseFile(folder));
             const std::size_t at = IndexEntryOf(whole, "Key123");
             // A failed assert leaves this lambda, so the lines below never index the string with
             // npos.
             ASSERT_NE(at, std::string::npos);
             // "Key123" has six characters, so `at + 6` is the row id byte. It is the 124th key
             // written; with ids counted from 1, the byte goes from 124 to 125 and the entry names
             // the row of Key124. Both records stay well formed, so only a comparison of index and
             // table can notice.
             whole[at + 6] = static_cast<char>(whole[at + 6] + 1);
             WriteFile(DatabaseFile(folder), whole);
         },
         "integrity_check failed"},
        {"a database of another shape",
         [](const std::string& folder) { WithDatabase(DatabaseFile(folder), "CREATE TABLE prefs (name, data)"); },
         "no column named key"},
        {"damaged file beside the WAL of a killed run",
         [](const std::string& folder) {
             MakeRealDatabase(folder);
             // SQLite removes the WAL when the last connection closes cleanly. The kill leaves it
             // in place, with the row FromTheWal in it.
             RunInChild([&] {
                 auto prefs = OpenSqlitePreferences(folder);
                 prefs->SetString("FromTheWal", "old");
                 raise(SIGKILL);
                 return 0;
             });
             ASSERT_TRUE(test::fs::exists(DatabaseFile(folder) + "-wal"));
             // The text is longer than the 16-byte magic string, so all of that is gone, while the
             // WAL beside the file is left as it was.
             Overwrite(DatabaseFile(folder), 0, "garbage, not the SQLite magic");
         },
         "file is not a database"},
    };
    for (const BrokenFile& b : broken) {
        SCOPED_TRACE(b.name);
        TempFolder folder;
        b.make(folder.Path());
        const std::string file = DatabaseFile(folder.Path());
        // The bytes are read before the store is opened, because opening moves the damaged files
        // away.
        const std::string original = ReadFile(file);
        const bool hadWal = test::fs::exists(file + "-wal");
        const std::string originalWal = hadWal ? ReadFile(file + "-wal") : "";

        LogCapture log;
        auto prefs = OpenSqlitePreferences(folder.Path());
        // Exactly one error per damaged file, whatever the kind of damage, and it must carry the
        // reason as well as the new name.
        EXPECT_EQ(log.CountAtLeast(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains("is damaged ("));
        EXPECT_TRUE(log.Contains(b.reason));
        EXPECT_TRUE(log.Contains("moved it aside to"));

        std::string aside;
        // The name contains the time of the move, so the test finds it by its pattern instead of
        // computing it.
        for (const std::string& name : Names(folder.Path()))
            if (IsAsideName(name)) aside = name;
        ASSERT_FALSE(aside.empty());
        EXPECT_TRUE(log.Contains(aside));
        // Compared inside EXPECT_TRUE so that a mismatch prints the short message and not
        // kilobytes of binary data.
        EXPECT_TRUE(ReadFile(folder / aside) == original) << "the copy aside differs";   // kept for a look later
        // The WAL must carry the new database name plus "-wal", the name under which SQLite looks
        // for it, so the copy and its WAL still belong together.
        if (hadWal) {
            EXPECT_TRUE(ReadFile(folder / (aside + "-wal")) == originalWal) << "the WAL aside differs";
        }

        EXPECT_FALSE(prefs->HasKey("Key1"));
        // An old WAL left beside the new file could bring its rows into the fresh store; this key
        // would show it.
        EXPECT_FALSE(prefs->HasKey("FromTheWal"));
        prefs->SetInt("CoinsCollected", 5);
        // Closes the fresh store, so the next opening reads the value from disk and also shows
        // that recovery does not repeat itself.
        prefs.reset();
        LogCapture reopen;
        auto reopened = OpenSqlitePreferences(folder.Path());
        EXPECT_EQ(reopened->GetInt("CoinsCollected"), 5);
        EXPECT_FALSE(reopened->HasKey("FromTheWal"));
        EXPECT_EQ(reopen.CountAtLeast(LogLevel::Warning), 0);
    }
}

// SQLite treats a file of zero bytes as a new database, so this is not damage: no warning, and the
// store works at once.
TEST(PreferencesRecovery, EmptyFileIsAFreshStore) {
    TempFolder folder;
    WriteFile(folder / "prefs.sqlite3", "");
    LogCapture log;
    auto prefs = OpenSqlitePreferences(folder.Path());
    EXPECT_EQ(log.CountAtLeast(LogLevel::Warning), 0);
    prefs->SetInt("ProgressRoom", 1);
    // The first store is still open here. The second connection can see the value only because the
    // write was already committed to the files.
    EXPECT_EQ(OpenSqlitePreferences(folder.Path())->GetInt("ProgressRoom"), 1);
}

// The time in the aside name has a resolution of one second, and the two rounds normally fall
// within the same one. The second move must then find another name instead of replacing the first
// copy.
TEST(PreferencesRecovery, SecondBreakageInTheSameSecondKeepsBothCopies) {
    TempFolder folder;
    for (const char* content : {"first broken file", "second broken file"}) {
        // From the second round on, this overwrites the fresh database that the previous opening
        // created.
        WriteFile(folder / "prefs.sqlite3", content);
        OpenSqlitePreferences(folder.Path());
    }
    // Contents are compared, not names, so the test does not depend on how the second copy is
    // named. A lost copy would leave one element in the set instead of two.
    std::set<std::string> contents;
    for (const std::string& name : Names(folder.Path()))
        if (name.find(".corrupt-") != std::string::npos && name.find("-wal") == std::string::npos &&
            name.find("-shm") == std::string::npos)
            contents.insert(ReadFile(folder / name));
    EXPECT_EQ(contents, (std::set<std::string>{"first broken file", "second broken file"}));
}

// Another connection installs triggers that refuse changes to one key, the way a full or
// read-only disk refuses them, with SQLite's own error path. In this run the game reads what
// it wrote; the player is told once; the refused change waits and goes with the next
// combined write once the disk takes it again.
TEST(PreferencesWriteFailure, ARefusedWriteReadsBackInThisRunAndWaitsForTheNextCombinedWrite) {
    TempFolder folder;
    auto prefs = OpenSqlitePreferences(folder.Path());
    prefs->SetInt("CoinsCollected", 10);
    // The three triggers cover insert, update and delete, so the refusal holds whichever statement
    // the store uses to change the row. They test for one key, which leaves the others writable.
    WithDatabase(folder / "prefs.sqlite3",
                 "CREATE TRIGGER refuse_insert BEFORE INSERT ON prefs WHEN NEW.key = 'CoinsCollected'"
                 " BEGIN SELECT RAISE(ABORT, 'simulated refusal'); END;"
                 "CREATE TRIGGER refuse_update BEFORE UPDATE ON prefs WHEN OLD.key = 'CoinsCollected'"
                 " BEGIN SELECT RAISE(ABORT, 'simulated refusal'); END;"
                 "CREATE TRIGGER refuse_delete BEFORE DELETE ON prefs WHEN OLD.key = 'CoinsCollected'"
                 " BEGIN SELECT RAISE(ABORT, 'simulated refusal'); END;");

    LogCapture log;
    prefs->SetInt("CoinsCollected", 99);
    EXPECT_EQ(prefs->GetInt("CoinsCollected"), 99);
    prefs->SetString("CoinsCollected", "lots");
    EXPECT_EQ(prefs->GetString("CoinsCollected"), "lots");
    // The second refused write replaces the first one in waiting: changes are counted per key, so
    // 99 and then "lots" make 1, not 2.
    EXPECT_EQ(prefs->UnsavedChanges(), 1);
    EXPECT_EQ(log.CountAtLeast(LogLevel::Error), 1);   // told once
    EXPECT_TRUE(log.Contains("your progress cannot be saved right now: \"CoinsCollected\" could not be written"));
    EXPECT_TRUE(log.Contains("simulated refusal"));

    prefs->SetInt("ProgressRoom", 2);   // other keys still write
    // A single write goes to disk alone and does not take the waiting change along, so the count
    // neither grows nor drops.
    EXPECT_EQ(prefs->UnsavedChanges(), 1);
    // A combined write takes the waiting change along: refused again, so all of it waits.
    prefs->WriteTogether([&] { prefs->SetInt("SinglePlayerCurrentRoom", 3); });
    // CoinsCollected and SinglePlayerCurrentRoom now wait. The new key was not refused itself, but
    // it shared a step with one that was.
    EXPECT_EQ(prefs->UnsavedChanges(), 2);
    EXPECT_EQ(prefs->GetInt("SinglePlayerCurrentRoom"), 3);
    EXPECT_EQ(log.CountAtLeast(LogLevel::Error), 1);

    WithDatabase(folder / "prefs.sqlite3", "DROP TRIGGER refuse_insert; DROP TRIGGER refuse_update; DROP TRIGGER refuse_delete;");
    // Two changes were waiting and this one joins them in the same step, which gives the 3 in the
    // message below.
    prefs->WriteTogether([&] { prefs->SetInt("ProgressRoom", 3); });
    EXPECT_EQ(prefs->UnsavedChanges(), 0);
    EXPECT_TRUE(log.Contains("progress is saved again (3 waiting changes reached"));
    // Drops the values held in memory, so the reads that follow can be answered only from the
    // file.
    prefs.reset();
    auto reopened = OpenSqlitePreferences(folder.Path());
    EXPECT_EQ(reopened->GetString("CoinsCollected"), "lots");
    EXPECT_EQ(reopened->GetInt("ProgressRoom"), 3);
    EXPECT_EQ(reopened->GetInt("SinglePlayerCurrentRoom"), 3);
}

// A real "disk full": the child may not grow any file past a limit, then writes a value
// too big to fit.
TEST(PreferencesWriteFailure, DiskFullKeepsTheOldValueOnDiskAndTheNewOneInThisRun) {
    TempFolder folder;
    {
        auto prefs = OpenSqlitePreferences(folder.Path());
        prefs->SetString("House", "previous");
    }
    // The limit applies to a whole process, so it is set in a child and the test runner stays
    // unlimited. The child reports its failures as strings, and the parent turns each into a test
    // failure.
    const auto failures = test::FailuresInChild([&](std::vector<std::string>& fail) {
        Log::SetConsole(false);
        auto prefs = OpenSqlitePreferences(folder.Path());
        // The store is opened before the limit is set. At 256 KiB the file can still take small
        // values, while the 2 MiB value is eight times too large.
        if (!test::LimitFileSize(256 * 1024)) return fail.push_back("cannot limit the file size");
        LogCapture log;
        const std::string big(2 * 1024 * 1024, 'x');
        prefs->SetString("House", big);
        if (prefs->GetString("House") != big) fail.push_back("the value written does not read back");
        if (log.Count("\"House\"") != 1) fail.push_back("the refused key is not told");
        // "File too large" is the system's text for a write past a process's file size limit, so
        // the message must hold both the store's plain words and the underlying error.
        if (!log.Contains("the disk is full") || !log.Contains("File too large")) fail.push_back("not told why, in both words");
        prefs->SetString("Small", "fits");
        // The count of 1 is House, still waiting. A count of 2 would mean that the failed large
        // write had blocked small ones too.
        if (prefs->UnsavedChanges() != 1) fail.push_back("the small value did not fit");
    });
    for (const auto& f : failures) ADD_FAILURE() << f;
    auto prefs = OpenSqlitePreferences(folder.Path());
    // The large value lived only in the child's memory and went with it; the refused write must
    // not have harmed the older row.
    EXPECT_EQ(prefs->GetString("House"), "previous");
    EXPECT_EQ(prefs->GetString("Small"), "fits");
}

} // namespace
} // namespace vz
