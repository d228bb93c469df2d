// The page's preferences store (one JSON file in its data folder) and its data folder that
// tells of every change: what they keep across a restart, all-or-none combined writes, refused
// writes, damaged files moved aside, and the copies of the folder into the browser's storage. The contract every store shares is in PreferencesTests.
#include <gtest/gtest.h>

#include "TestFiles.h"
#include "platform/Log.h"
#include "platform/web/FilePreferences.h"
#include "platform/web/StorageCopies.h"
#include "platform/web/SyncedDataFolder.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <memory>

namespace vz {
namespace {

// A folder on disk whose writes can be refused, counting the writes that reached it.
class Refusing final : public IDataFolder {
public:
    explicit Refusing(const std::string& path, bool* refuse, int* writes) : _real(OpenDataFolder(path)), _refuse(refuse), _writes(writes) {}
    const std::string& Path() const override { return _real->Path(); }
    bool Exists(std::string_view n) const override { return _real->Exists(n); }
    TextFile Read(std::string_view n) const override { return _real->Read(n); }
    bool WriteText(std::string_view n, std::string_view c) override {
        if (*_refuse) return false;
        ++*_writes;
        return _real->WriteText(n, c);
    }
    bool Delete(std::string_view n) override { return !*_refuse && _real->Delete(n); }
    bool Rename(std::string_view a, std::string_view b) override { return !*_refuse && _real->Rename(a, b); }

private:
    std::unique_ptr<IDataFolder> _real;
    bool* _refuse;
    int* _writes;
};

std::unique_ptr<IPreferences> Open(const test::TempFolder& folder) { return OpenFilePreferences(OpenDataFolder(folder.Path())); }

std::vector<std::string> CorruptCopies(const test::TempFolder& folder) {
    std::vector<std::string> found;
    for (const auto& entry : test::fs::directory_iterator(folder.Path()))
        if (entry.path().filename().string().rfind("prefs.json.corrupt-", 0) == 0) found.push_back(entry.path().string());
    return found;
}

// Values come back bit for bit after a restart, whatever the bytes of the keys and strings
// (JSON holds text only: bytes that are not UTF-8 are kept as hex).
TEST(FilePreferences, ValuesAndAwkwardKeysRoundTripThroughTheFile) {
    test::TempFolder folder;
    const std::string keys[] = {"'", "\"", "\\", "", " ", "ключ", "🙂", std::string("with\0nul", 8), "\xff\xfe", "hex:41",
                                "\xc0\x80" /* overlong */, "\xed\xa0\x80" /* surrogate */};
    const std::string awkward[] = {std::string("a\0b", 3), "Zoë 漢字 🙂", "\x80 latin-1 \xe9", "hex:zz", "", "\"}{"};
    {
        auto prefs = Open(folder);
        for (std::size_t i = 0; i < std::size(keys); ++i) prefs->SetInt(keys[i], static_cast<int>(i) + 1);
        for (std::size_t i = 0; i < std::size(awkward); ++i) prefs->SetString("S" + std::to_string(i), awkward[i]);
        prefs->SetInt("IntMin", INT_MIN);
        prefs->SetInt("IntMax", INT_MAX);
        prefs->SetFloat("Tenth", 0.1f);
        prefs->SetFloat("NegZero", -0.f);
        prefs->SetFloat("FloatMax", FLT_MAX);
        prefs->SetFloat("Tiny", FLT_TRUE_MIN);
    }
    LogCapture log;
    auto prefs = Open(folder);
    EXPECT_EQ(log.CountAtLeast(LogLevel::Warning), 0);
    for (std::size_t i = 0; i < std::size(keys); ++i) EXPECT_EQ(prefs->GetInt(keys[i], -1), static_cast<int>(i) + 1) << i;
    for (std::size_t i = 0; i < std::size(awkward); ++i) EXPECT_EQ(prefs->GetString("S" + std::to_string(i), "x"), awkward[i]) << i;
    EXPECT_EQ(prefs->GetInt("IntMin"), INT_MIN);
    EXPECT_EQ(prefs->GetInt("IntMax"), INT_MAX);
    EXPECT_EQ(prefs->GetFloat("Tenth"), 0.1f);
    EXPECT_TRUE(std::signbit(prefs->GetFloat("NegZero", 1.f)));
    EXPECT_EQ(prefs->GetFloat("FloatMax"), FLT_MAX);
    EXPECT_EQ(prefs->GetFloat("Tiny"), FLT_TRUE_MIN);
}

TEST(FilePreferences, TypesAndDeletesPersist) {
    test::TempFolder folder;
    {
        auto prefs = Open(folder);
        prefs->SetInt("Music", 1);
        prefs->SetString("Music", "off");
        prefs->SetInt("Gone", 3);
        prefs->DeleteKey("Gone");
    }
    {
        auto prefs = Open(folder);
        EXPECT_EQ(prefs->GetInt("Music", 9), 9);
        EXPECT_EQ(prefs->GetString("Music"), "off");
        EXPECT_FALSE(prefs->HasKey("Gone"));
        prefs->DeleteAll();
    }
    EXPECT_FALSE(Open(folder)->HasKey("Music"));
}

// A combined write is one write of the file, however many values and however deep the calls;
// reads inside see the new values.
TEST(FilePreferences, ACombinedWriteIsOneFileWrite) {
    test::TempFolder folder;
    bool refuse = false;
    int writes = 0;
    auto prefs = OpenFilePreferences(std::make_unique<Refusing>(folder.Path(), &refuse, &writes));
    prefs->SetInt("Room", 1);
    ASSERT_EQ(writes, 1);
    prefs->WriteTogether([&] {
        prefs->SetInt("Room", 2);
        prefs->WriteTogether([&] { prefs->SetInt("Passes", 1); });
        EXPECT_EQ(prefs->GetInt("Room"), 2);
        prefs->SetString("Chapter", "desert");
    });
    EXPECT_EQ(writes, 2);
    prefs->WriteTogether([] {});   // nothing changed: nothing written
    prefs->SetInt("Room", 2);      // the same value: nothing written
    EXPECT_EQ(writes, 2);
    EXPECT_EQ(prefs->UnsavedChanges(), 0);
}

// A write the folder refuses (a full disk) is never reported as saved: the game reads what it
// wrote, the changes wait and are counted, the file keeps the last whole state (all of a
// combined write or none of it), the player is told once, and the next save the folder takes
// brings everything that waited.
TEST(FilePreferences, RefusedWritesWaitInMemoryAndReachTheFileWithTheNextSave) {
    test::TempFolder folder;
    bool refuse = false;
    int writes = 0;
    auto prefs = OpenFilePreferences(std::make_unique<Refusing>(folder.Path(), &refuse, &writes));
    prefs->WriteTogether([&] {
        prefs->SetInt("Room", 2);
        prefs->SetInt("Passes", 1);
        prefs->SetString("Chapter", "desert");
    });
    const std::string saved = test::ReadFile(folder / "prefs.json");

    refuse = true;
    LogCapture log;
    prefs->WriteTogether([&] {
        prefs->SetInt("Room", 3);
        prefs->SetInt("Passes", 2);
        prefs->DeleteKey("Chapter");
    });
    prefs->SetInt("Coins", 40);
    EXPECT_EQ(prefs->GetInt("Room"), 3);
    EXPECT_EQ(prefs->GetInt("Passes"), 2);
    EXPECT_FALSE(prefs->HasKey("Chapter"));
    EXPECT_EQ(prefs->GetInt("Coins"), 40);
    EXPECT_EQ(prefs->UnsavedChanges(), 4);
    EXPECT_EQ(log.Count("Preferences: your progress cannot be saved right now: 3 changes could not be written to"), 1);
    EXPECT_EQ(log.Count("your progress cannot be saved"), 1);
    EXPECT_EQ(test::ReadFile(folder / "prefs.json"), saved);   // the last whole state
    {
        auto meanwhile = Open(folder);
        EXPECT_EQ(meanwhile->GetInt("Room"), 2);
        EXPECT_EQ(meanwhile->GetString("Chapter"), "desert");
    }

    refuse = false;
    prefs->SetInt("Stars", 3);
    EXPECT_EQ(prefs->UnsavedChanges(), 0);
    EXPECT_EQ(log.Count("progress is saved again (5 waiting changes reached"), 1);
    auto again = Open(folder);
    EXPECT_EQ(again->GetInt("Room"), 3);
    EXPECT_EQ(again->GetInt("Passes"), 2);
    EXPECT_FALSE(again->HasKey("Chapter"));
    EXPECT_EQ(again->GetInt("Coins"), 40);
    EXPECT_EQ(again->GetInt("Stars"), 3);
}

// What still waits when the store closes is tried once more, and told when it is lost.
TEST(FilePreferences, ClosingTriesOnceMoreAndTellsWhatWasNotSaved) {
    test::TempFolder folder;
    bool refuse = true;
    int writes = 0;
    LogCapture log;
    {
        auto prefs = OpenFilePreferences(std::make_unique<Refusing>(folder.Path(), &refuse, &writes));
        prefs->SetInt("Room", 3);
        prefs->SetInt("Coins", 9);
    }
    EXPECT_EQ(log.Count("Preferences: 2 changes of this run could not be saved to"), 1);
    {
        auto prefs = OpenFilePreferences(std::make_unique<Refusing>(folder.Path(), &refuse, &writes));
        prefs->SetInt("Room", 4);
        refuse = false;   // the room came back before the game ended
    }
    EXPECT_EQ(Open(folder)->GetInt("Room"), 4);
}

// A combined write whose body throws still writes what it changed (the changes stand in
// memory, so the file must match them), and the exception goes on to the caller.
TEST(FilePreferences, ACombinedWriteThatThrowsKeepsTheFileEqualToTheReads) {
    test::TempFolder folder;
    auto prefs = Open(folder);
    EXPECT_THROW(prefs->WriteTogether([&] {
        prefs->SetInt("Room", 5);
        throw std::runtime_error("boom");
    }),
                 std::runtime_error);
    EXPECT_EQ(prefs->GetInt("Room"), 5);
    EXPECT_EQ(Open(folder)->GetInt("Room"), 5);
}

// A file that is not a store (or larger than any store the game writes) is damaged: moved
// aside, kept for whoever can read it, and the game starts on a fresh store, the error logged.
TEST(FilePreferences, ADamagedFileIsMovedAsideAndAFreshStoreUsed) {
    const char* damaged[] = {
        "{\"format\": \"vezer preferences 1\", \"values\": {\"Room\": {\"int\": 3}",   // cut short
        "[1, 2, 3]",
        "{\"format\": \"something else\", \"values\": {}}",
        "{\"format\": \"vezer preferences 1\", \"values\": {\"Room\": {\"int\": 3, \"string\": \"x\"}}}",
        "{\"format\": \"vezer preferences 1\", \"values\": {\"Room\": {\"int\": 4294967296}}}",
        "{\"format\": \"vezer preferences 1\", \"values\": {\"Room\": {\"float\": \"1\"}}}",
        "{\"format\": \"vezer preferences 1\", \"values\": {\"hex:4\": {\"int\": 1}}}",
        "",
        nullptr,   // beyond the data folder's bound
    };
    for (const char* given : damaged) {
        const std::string text = given ? given : "{\"format\": \"vezer preferences 1\", \"values\": {}}" + std::string(kMaxDataFileBytes, ' ');
        SCOPED_TRACE(text.substr(0, 80));
        test::TempFolder folder;
        ASSERT_TRUE(OpenDataFolder(folder.Path())->WriteText("prefs.json", text));
        LogCapture log;
        auto prefs = Open(folder);
        EXPECT_FALSE(prefs->HasKey("Room"));
        EXPECT_EQ(log.Count("prefs.json is damaged ("), 1);
        const auto copies = CorruptCopies(folder);
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(test::ReadFile(copies[0]), text);
        prefs->SetInt("Room", 1);
        EXPECT_EQ(prefs->UnsavedChanges(), 0);
        EXPECT_EQ(Open(folder)->GetInt("Room"), 1);
    }
}

// A file that cannot be read may hold the player's progress: it is left as it is and never
// written over, and so is a damaged one that cannot be moved aside. The game plays on in
// memory, and what it writes counts as unsaved (the run tells it), never as saved.
TEST(FilePreferences, AFileThatCannotBeUsedIsNeverWrittenOverAndNothingCountsAsSaved) {
    struct Case {
        const char* name;
        bool folderInPlace;   // a folder where the file should be: unreadable
        const char* told;
    };
    for (const Case& c : {Case{"unreadable", true, "prefs.json cannot be read; it is kept as it is"},
                          Case{"damaged, cannot be moved", false, "is damaged (not JSON) and could not be moved aside"}}) {
        SCOPED_TRACE(c.name);
        test::TempFolder folder;
        if (c.folderInPlace) test::WriteFile(folder / "prefs.json/inside", "x");
        else ASSERT_TRUE(OpenDataFolder(folder.Path())->WriteText("prefs.json", "not a store"));
        bool refuse = !c.folderInPlace;   // the move aside is refused
        int writes = 0;
        LogCapture log;
        {
            auto prefs = OpenFilePreferences(std::make_unique<Refusing>(folder.Path(), &refuse, &writes));
            EXPECT_EQ(log.Count(c.told), 1);
            refuse = false;
            prefs->SetInt("Room", 2);
            EXPECT_EQ(prefs->GetInt("Room"), 2);
            EXPECT_EQ(prefs->UnsavedChanges(), 1);
            EXPECT_EQ(log.Count("your progress cannot be saved right now"), 0);   // told once, at the start
        }
        EXPECT_EQ(writes, 0);
        EXPECT_EQ(log.Count("1 change of this run could not be saved to"), 1);
        if (c.folderInPlace) {
            EXPECT_EQ(test::Names(folder / "prefs.json"), std::set<std::string>{"inside"});
        } else {
            EXPECT_EQ(test::ReadFile(folder / "prefs.json"), "not a store");
        }
        EXPECT_TRUE(CorruptCopies(folder).empty());
    }
}

// The page's stores on a folder whose changes last only once a copy has taken them: the copies
// asked for, and the messages the page was given.
struct CopiedStores {
    explicit CopiedStores(const test::TempFolder& folder, std::string_view readFault = {}) {
        copies = std::make_shared<StorageCopies>([this](int upTo) { asked.push_back(upTo); },
                                                 [this](const std::string& text, bool trouble) { shown.push_back({text, trouble}); });
        if (!readFault.empty()) copies->ReadFailed(readFault);
        auto synced = [&] { return MakeSyncedDataFolder(OpenDataFolder(folder.Path()), [c = copies] { c->Changed(); }); };
        files = synced();
        prefs = OpenFilePreferences(synced(), copies);
    }
    std::vector<int> asked;
    std::vector<std::pair<std::string, bool>> shown;
    std::shared_ptr<StorageCopies> copies;
    std::unique_ptr<IDataFolder> files;
    std::unique_ptr<IPreferences> prefs;
};

// A copy into the browser's storage that fails leaves what it took unsaved and tells the player
// once (on the page too); the next change asks for another copy, and a good one that takes
// everything clears them and says that progress is saved again. A copy that took less leaves
// the later writes waiting.
TEST(StorageCopies, AFailedCopyLeavesTheWritesWaitingUntilAGoodOneTakesThem) {
    test::TempFolder folder;
    LogCapture log;
    CopiedStores s(folder);
    s.prefs->SetInt("Coins", 10);
    EXPECT_EQ(s.asked, std::vector<int>{1});
    EXPECT_EQ(s.prefs->UnsavedChanges(), 1);   // in the folder, not yet in the storage
    s.copies->CopyEnded(1, true, "");
    EXPECT_EQ(s.prefs->UnsavedChanges(), 0);
    EXPECT_TRUE(s.shown.empty());

    s.prefs->SetInt("Room", 2);
    s.prefs->WriteTogether([&] {
        s.prefs->SetInt("Stars", 3);
        s.prefs->SetString("Skin", "desert");
    });
    EXPECT_TRUE(s.files->WriteText("chapters.txt", "0 1 2"));   // any file of the folder counts
    EXPECT_EQ(s.asked, (std::vector<int>{1, 2, 3, 4}));
    s.copies->CopyEnded(4, false, "QuotaExceededError");
    EXPECT_EQ(s.prefs->UnsavedChanges(), 3);
    EXPECT_EQ(s.copies->Waiting(), 3);
    EXPECT_EQ(log.Count("Storage: your progress cannot be saved right now: 3 changes could not be copied into the browser's "
                        "storage: QuotaExceededError; the game plays on with what it wrote and tries again at the next save"),
              1);
    ASSERT_EQ(s.shown.size(), 1u);
    EXPECT_TRUE(s.shown[0].second);
    EXPECT_NE(s.shown[0].first.find("Your progress cannot be saved right now"), std::string::npos);
    EXPECT_EQ(s.prefs->GetInt("Stars"), 3);   // the game reads what it wrote

    s.prefs->SetInt("Coins", 12);   // the next write asks again; it fails again: not told twice
    s.copies->CopyEnded(5, false, "QuotaExceededError");
    EXPECT_EQ(s.prefs->UnsavedChanges(), 4);
    EXPECT_EQ(log.Count("your progress cannot be saved"), 1);
    EXPECT_EQ(s.shown.size(), 1u);

    s.prefs->SetInt("Room", 3);
    s.copies->CopyEnded(5, true, "");   // a copy that took the changes up to 5, not the last write
    EXPECT_EQ(s.prefs->UnsavedChanges(), 1);
    EXPECT_EQ(log.Count("progress is saved again"), 0);
    s.copies->CopyEnded(6, true, "");
    EXPECT_EQ(s.prefs->UnsavedChanges(), 0);
    EXPECT_EQ(s.copies->Waiting(), 0);
    EXPECT_EQ(log.Count("Storage: progress is saved again"), 1);
    ASSERT_EQ(s.shown.size(), 2u);
    EXPECT_EQ(s.shown[1], (std::pair<std::string, bool>{"Your progress is saved again.", false}));
    s.prefs->DeleteAll();
    EXPECT_EQ(s.prefs->UnsavedChanges(), 1);
    s.copies->CopyEnded(7, true, "");
    EXPECT_EQ(s.prefs->UnsavedChanges(), 0);
}

// When the storage could not be read at the start, the folder may hold a part of it or
// nothing: the game plays on from what is there in memory, and nothing is written or copied,
// so the progress stored stays as it was.
TEST(StorageCopies, AFailedFirstReadWritesNothing) {
    test::TempFolder folder;
    {
        auto before = Open(folder);
        before->SetInt("Coins", 40);
    }
    const std::string stored = test::ReadFile(folder / "prefs.json");
    LogCapture log;
    {
        CopiedStores s(folder, "the test's fault");
        EXPECT_EQ(log.Count("Storage: your progress cannot be saved in this run: the saved progress could not be read from the "
                            "browser's storage (the test's fault)"),
                  1);
        ASSERT_EQ(s.shown.size(), 1u);
        EXPECT_TRUE(s.shown[0].second);
        EXPECT_EQ(s.shown[0].first.rfind("The saved progress could not be read from the browser's storage;", 0), 0u);
        EXPECT_EQ(s.prefs->GetInt("Coins"), 40);
        s.prefs->SetInt("Coins", 0);
        s.prefs->WriteTogether([&] { s.prefs->SetInt("Room", 1); });
        s.prefs->DeleteAll();
        EXPECT_EQ(s.prefs->GetInt("Coins", -1), -1);
        EXPECT_GE(s.prefs->UnsavedChanges(), 1);
        EXPECT_TRUE(s.files->WriteText("timers.txt", "x"));   // the folder in memory takes it; no copy does
        EXPECT_TRUE(s.asked.empty());
        EXPECT_EQ(log.Count("your progress cannot be saved right now"), 0);
    }
    EXPECT_EQ(test::ReadFile(folder / "prefs.json"), stored);
    EXPECT_TRUE(CorruptCopies(folder).empty());
}

TEST(SyncedDataFolder, TellsOfEveryChangeThatHappenedAndNoOther) {
    test::TempFolder folder;
    int told = 0;
    auto files = MakeSyncedDataFolder(OpenDataFolder(folder.Path()), [&] { ++told; });
    EXPECT_TRUE(files->WriteText("a.txt", "1"));
    EXPECT_EQ(told, 1);
    EXPECT_EQ(files->ReadText("a.txt"), "1");
    EXPECT_TRUE(files->Exists("a.txt"));
    EXPECT_EQ(told, 1);                          // reads change nothing
    EXPECT_TRUE(files->Rename("a.txt", "b.txt"));
    EXPECT_EQ(told, 2);
    EXPECT_FALSE(files->Rename("a.txt", "c.txt"));   // nothing there to rename
    EXPECT_TRUE(files->Delete("b.txt"));
    EXPECT_EQ(told, 3);
    EXPECT_TRUE(files->Delete("b.txt"));             // already gone: true, but nothing changed
    EXPECT_FALSE(files->WriteText("../outside", "x"));   // refused
    EXPECT_EQ(told, 3);
    EXPECT_TRUE(files->WriteText("d.txt", "damaged"));
    EXPECT_TRUE(files->KeepAside("d.txt"));          // a damaged file kept aside is a change too
    EXPECT_EQ(told, 5);
    EXPECT_EQ(files->Read("d.txt.bad").text, "damaged");
    EXPECT_EQ(files->Read("d.txt").state, FileRead::Missing);
    EXPECT_EQ(files->Path(), folder.Path());
}

} // namespace
} // namespace vz
