// What every preferences store answers the same: typed reads, defaults, deletes, refusals.
#include <gtest/gtest.h>

#include "TestFiles.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/web/FilePreferences.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <memory>

namespace vz {
namespace {

// Selects the implementation that a run of the shared tests opens.
enum class StoreKind { Memory, Sqlite, File };

// Runs each TEST_P body once per kind of store, so a rule written here binds all three. The folder
// is a member and outlives the store a test holds in a local variable, which is therefore closed
// first.
class PreferencesTest : public testing::TestWithParam<StoreKind> {
protected:
    std::unique_ptr<IPreferences> Open() {
        switch (GetParam()) {
        case StoreKind::Memory: return MakeMemoryPreferences();
        case StoreKind::Sqlite: return OpenSqlitePreferences(_folder.Path());
        case StoreKind::File: return OpenFilePreferences(OpenDataFolder(_folder.Path()));
        }
        // Reached only for a value outside the enum, since each named kind returns above.
        return nullptr;
    }
    test::TempFolder _folder;
};

TEST_P(PreferencesTest, TypedReadOfAnotherTypeGivesTheDefault) {
    auto prefs = Open();
    prefs->SetInt("AnInt", 7);
    prefs->SetFloat("AFloat", 2.5f);
    prefs->SetString("AString", "12");

    // One row per stored key, with the expected answer for each typed read. An entry of -1, -1.f
    // or "dflt" is the default passed below and means that the type did not match or the key is
    // absent.
    struct Read { const char* key; int asInt; float asFloat; const char* asString; };
    const Read reads[] = {
        {"AnInt", 7, -1.f, "dflt"},
        {"AFloat", -1, 2.5f, "dflt"},
        {"AString", -1, -1.f, "12"},     // "12" is text, never parsed as a number
        {"Absent", -1, -1.f, "dflt"},
    };
    for (const Read& r : reads) {
        SCOPED_TRACE(r.key);
        EXPECT_EQ(prefs->GetInt(r.key, -1), r.asInt);
        EXPECT_EQ(prefs->GetFloat(r.key, -1.f), r.asFloat);
        EXPECT_EQ(prefs->GetString(r.key, "dflt"), r.asString);
        // HasKey does not look at the type: a key counts as present even where two of its three
        // typed reads give defaults.
        EXPECT_EQ(prefs->HasKey(r.key), std::string_view(r.key) != "Absent");
    }
}

TEST_P(PreferencesTest, WritingAnotherTypeReplacesTheValue) {
    auto prefs = Open();
    prefs->SetInt("Music", 1);
    prefs->SetString("Music", "off");
    // The default 5 differs from the old value 1, so an int kept on beside the new string would
    // show up here.
    EXPECT_EQ(prefs->GetInt("Music", 5), 5);
    EXPECT_EQ(prefs->GetString("Music"), "off");
    prefs->SetFloat("Music", 0.5f);
    EXPECT_EQ(prefs->GetString("Music", "none"), "none");
    EXPECT_EQ(prefs->GetFloat("Music"), 0.5f);
}

TEST_P(PreferencesTest, DeleteKeyAndDeleteAll) {
    auto prefs = Open();
    prefs->SetInt("CoinsCollected", 100);
    prefs->SetInt("ProgressRoom", 4);
    prefs->SetString("InstallVersion", "0.1.0");

    prefs->DeleteKey("CoinsCollected");
    // Deleting a key that was never stored must do nothing; the read of ProgressRoom below still
    // gives 4.
    prefs->DeleteKey("NeverStored");
    EXPECT_FALSE(prefs->HasKey("CoinsCollected"));
    EXPECT_EQ(prefs->GetInt("ProgressRoom"), 4);

    prefs->DeleteAll();
    EXPECT_FALSE(prefs->HasKey("ProgressRoom"));
    EXPECT_EQ(prefs->GetString("InstallVersion", "0.0.0"), "0.0.0");
    prefs->SetInt("ProgressRoom", 1);   // still usable afterwards
    EXPECT_EQ(prefs->GetInt("ProgressRoom"), 1);
}

TEST_P(PreferencesTest, NonFiniteFloatIsRefusedAndTheOldValueKept) {
    auto prefs = Open();
    prefs->SetFloat("ResolutionWidth", 1080.f);
    for (float bad : {NAN, INFINITY, -INFINITY}) {
        // A new capture for each bad value, so the counts start from zero and each refusal must
        // log exactly one error that names the key.
        LogCapture log;
        prefs->SetFloat("ResolutionWidth", bad);
        EXPECT_EQ(prefs->GetFloat("ResolutionWidth"), 1080.f);
        EXPECT_EQ(log.Count("ResolutionWidth"), 1);
        EXPECT_EQ(log.CountAtLeast(LogLevel::Error), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Stores, PreferencesTest, testing::Values(StoreKind::Memory, StoreKind::Sqlite, StoreKind::File),
                         [](const auto& info) {
                             // The returned text becomes the end of the test name, as in
                             // "Stores/PreferencesTest.DeleteKeyAndDeleteAll/Sqlite". Without this
                             // function the stores would appear as 0, 1 and 2.
                             return info.param == StoreKind::Memory ? "Memory" : info.param == StoreKind::Sqlite ? "Sqlite" : "File";
                         });

// Values come back bit for bit after the store is closed and opened again, and keys full of
// SQL punctuation stay plain keys (they are bound as parameters, never pasted into SQL).
TEST(SqlitePreferences, ValuesAndAwkwardKeysRoundTripThroughTheFile) {
    test::TempFolder folder;
    // The length 8 keeps the part after the NUL; built from the literal alone, the key would end
    // at "with".
    const std::string nulKey("with\0nul", 8);
    const std::string keys[] = {
        "'", "\"", "a'; DROP TABLE prefs; --", "x' OR '1'='1", "%_*?", "?1", ":key", "$k", "@k",
        "", " ", "ключ", "🙂", nulKey,
    };
    const std::string nulValue("a\0b", 3);
    {
        auto prefs = OpenSqlitePreferences(folder.Path());
        // Each key gets its own number, for example 10 for the empty key at index 9. Two keys
        // mixed up with each other would therefore read back wrong, and a lost one gives the
        // default -1.
        for (std::size_t i = 0; i < std::size(keys); ++i) prefs->SetInt(keys[i], static_cast<int>(i) + 1);
        prefs->SetInt("IntMin", INT_MIN);
        prefs->SetInt("IntMax", INT_MAX);
        prefs->SetFloat("Tenth", 0.1f);
        prefs->SetFloat("NegZero", -0.f);
        prefs->SetFloat("FloatMax", FLT_MAX);
        // The smallest positive float, a denormal, which any rounding or flushing to zero on the
        // way would lose.
        prefs->SetFloat("Tiny", FLT_TRUE_MIN);
        prefs->SetString("Quoted", "it's \"quoted\"; DELETE FROM prefs;");
        prefs->SetString("Utf8", "Zoë 漢字 🙂");
        prefs->SetString("Nul", nulValue);
        prefs->SetString("Empty", "");
    }
    LogCapture log;
    auto prefs = OpenSqlitePreferences(folder.Path());
    EXPECT_EQ(log.CountAtLeast(LogLevel::Warning), 0);
    for (std::size_t i = 0; i < std::size(keys); ++i) {
        SCOPED_TRACE(keys[i]);
        EXPECT_EQ(prefs->GetInt(keys[i], -1), static_cast<int>(i) + 1);
    }
    EXPECT_EQ(prefs->GetInt("IntMin"), INT_MIN);
    EXPECT_EQ(prefs->GetInt("IntMax"), INT_MAX);
    EXPECT_EQ(prefs->GetFloat("Tenth"), 0.1f);
    // -0.f compares equal to 0.f, so only the sign bit can show that the sign survived. The
    // default 1.f is positive, so a missing key fails too.
    EXPECT_TRUE(std::signbit(prefs->GetFloat("NegZero", 1.f)));
    EXPECT_EQ(prefs->GetFloat("FloatMax"), FLT_MAX);
    EXPECT_EQ(prefs->GetFloat("Tiny"), FLT_TRUE_MIN);
    EXPECT_EQ(prefs->GetString("Quoted"), "it's \"quoted\"; DELETE FROM prefs;");
    EXPECT_EQ(prefs->GetString("Utf8"), "Zoë 漢字 🙂");
    EXPECT_EQ(prefs->GetString("Nul"), nulValue);
    // An empty string is a stored value, not a missing one: the key exists and the default "x" is
    // not used.
    EXPECT_TRUE(prefs->HasKey("Empty"));
    EXPECT_EQ(prefs->GetString("Empty", "x"), "");
}

// Three sessions in a row on one folder: the first writes, the second checks and clears, the third
// checks the clearing. Each store is closed before the next is opened, so every answer comes from
// disk.
TEST(SqlitePreferences, TypesAndDeletesPersist) {
    test::TempFolder folder;
    {
        auto prefs = OpenSqlitePreferences(folder.Path());
        prefs->SetInt("Music", 1);
        prefs->SetString("Music", "off");
        prefs->SetInt("Sound", 1);
        prefs->SetInt("Gone", 3);
        prefs->DeleteKey("Gone");
    }
    {
        auto prefs = OpenSqlitePreferences(folder.Path());
        // Had the earlier int 1 survived the change of type on disk, it would come back here
        // instead of the default 9.
        EXPECT_EQ(prefs->GetInt("Music", 9), 9);
        EXPECT_EQ(prefs->GetString("Music"), "off");
        EXPECT_FALSE(prefs->HasKey("Gone"));
        prefs->DeleteAll();
    }
    auto prefs = OpenSqlitePreferences(folder.Path());
    EXPECT_FALSE(prefs->HasKey("Music"));
    EXPECT_FALSE(prefs->HasKey("Sound"));
}

TEST(SqlitePreferences, CreatesMissingParentFolders) {
    test::TempFolder folder;
    const std::string nested = folder / "a/b/c";
    // None of the three folders exists yet, so opening the store has to create the whole chain.
    // The temporary store closes at the end of the statement, before the file is looked for.
    OpenSqlitePreferences(nested)->SetInt("ProgressRoom", 2);
    EXPECT_TRUE(test::fs::exists(nested + "/prefs.sqlite3"));
    EXPECT_EQ(OpenSqlitePreferences(nested)->GetInt("ProgressRoom"), 2);
}

} // namespace
} // namespace vz
