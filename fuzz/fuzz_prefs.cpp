// The preferences database handed to the store at start (vz::OpenSqlitePreferences on a
// folder holding the input as prefs.sqlite3). Contract: opening never crashes; the store
// it gives works — a value written reads back, and reads back again from the file after
// the store is reopened, nothing waiting unsaved — whether the file was used as it was,
// moved aside when it was damaged (prefs.sqlite3.corrupt-…) for a fresh store, or carried
// over when SQLite reads it but will not write it (prefs.sqlite3.unwritable-…); either move
// is told with the file's new name.
#include "fuzz/FuzzCheck.h"
#include "platform/Preferences.h"

#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

fs::path& Folder() {
    static fs::path folder;
    return folder;
}

// The database files moved aside, damaged or carried over (their -wal and -shm companions
// not counted).
std::vector<std::string> FilesMovedAside() {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(Folder())) {
        const std::string name = e.path().filename().string();
        const bool companion = name.ends_with("-wal") || name.ends_with("-shm");
        const bool aside = name.rfind("prefs.sqlite3.corrupt-", 0) == 0 || name.rfind("prefs.sqlite3.unwritable-", 0) == 0;
        if (aside && !companion) names.push_back(name);
    }
    return names;
}

// Whether the store said it moved the file to `aside` ("" for any name). Matched from both
// ends: what the file held (SQLite's reason, a key) appears in the middle of log lines.
bool ToldMovedAside(const vz::LogCapture& log, const std::string& aside) {
    const std::string file = "Preferences: " + (Folder() / "prefs.sqlite3").string();
    struct Kind {
        const char* marker;
        std::string start, before, after;   // the line: start … before <new name> after
    };
    const Kind kinds[] = {
        {".corrupt-", file + " is damaged (", "; moved it aside to ", " and started a fresh store"},
        {".unwritable-", file + " could be read but never written (", " and the old file is kept as ", ""},
    };
    for (const auto& line : log.Lines())
        for (const Kind& k : kinds) {
            if (line.text.rfind(k.start, 0) != 0) continue;
            if (aside.empty()) return true;
            if (aside.find(k.marker) != std::string::npos && line.text.ends_with(k.before + (Folder() / aside).string() + k.after))
                return true;
        }
    return false;
}

// SQLite seeds its random numbers (a WAL's salts among them) from the system, once: a fixed
// seed makes every run of the target over the same inputs the same (fuzz/run.sh --fixed).
int FixedRandomness(sqlite3_vfs*, int bytes, char* out) {
    for (int i = 0; i < bytes; ++i) out[i] = static_cast<char>(i * 37 + 11);
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vz::fuzz::QuietConsole();
    static sqlite3_vfs fixed = *sqlite3_vfs_find(nullptr);
    fixed.zName = "vezer-fuzz";
    fixed.xRandomness = FixedRandomness;
    sqlite3_vfs_register(&fixed, 1);
    // A folder of this process's own, in memory when the machine has /dev/shm.
    std::string base = fs::is_directory("/dev/shm") ? "/dev/shm" : fs::temp_directory_path().string();
    std::string pattern = base + "/vz-fuzz-prefs-XXXXXX";
    if (!mkdtemp(pattern.data())) std::abort();
    Folder() = pattern;
    std::atexit([] {
        std::error_code ec;
        fs::remove_all(Folder(), ec);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(Folder())) fs::remove_all(e.path(), ec);
    {
        std::ofstream out(Folder() / "prefs.sqlite3", std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }

    vz::LogCapture log;
    const std::string folder = Folder().string();
    {
        auto prefs = vz::OpenSqlitePreferences(folder);
        VZ_FUZZ_REQUIRE(prefs != nullptr, "a store is always given");
        // Reading whatever the file held answers something.
        (void)prefs->GetInt("Coins");
        (void)prefs->GetString("Coins");
        prefs->SetInt("FuzzCoins", 1234);
        prefs->SetString("FuzzName", "written");
        VZ_FUZZ_REQUIRE(prefs->GetInt("FuzzCoins") == 1234, "the value written reads back");
        VZ_FUZZ_REQUIRE(prefs->GetString("FuzzName") == "written", "the value written reads back");
        VZ_FUZZ_REQUIRE(prefs->UnsavedChanges() == 0, "what is written reaches the file");
    }
    const auto aside = FilesMovedAside();
    VZ_FUZZ_REQUIRE(aside.size() <= 1, "one file moved aside at most");
    VZ_FUZZ_REQUIRE(aside.empty() ? !ToldMovedAside(log, "") : ToldMovedAside(log, aside.front()),
                    "moving the file aside is told, with its new name");

    // Reopened, the store reads what was written from the file (so it was not a stand-in in
    // memory), and trusts the file this time.
    auto again = vz::OpenSqlitePreferences(folder);
    VZ_FUZZ_REQUIRE(FilesMovedAside() == aside, "the store written is trusted on the next start");
    VZ_FUZZ_REQUIRE(again->GetInt("FuzzCoins") == 1234, "written to the file");
    VZ_FUZZ_REQUIRE(again->GetString("FuzzName") == "written", "written to the file");
    return 0;
}
