#include "platform/FileErrors.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/SavingPreferences.h"

#include <sqlite3.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>
#include <system_error>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace vz {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "prefs.sqlite3";

// Durability: the store runs in WAL mode with synchronous=NORMAL. A write commits into the
// WAL file before the call returns, so it is in the operating system's hands and survives
// the game being killed at any point afterwards; only a power cut or kernel crash can lose
// the last few commits (never corrupt the file), which costs far less than an fsync per
// write.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type TEXT NOT NULL,"            // "int", "float" or "string"
    " value)";

// Keys and values only ever reach SQLite as bound parameters.
constexpr const char* kSelectAll = "SELECT key, type, value FROM prefs";
constexpr const char* kHasTable = "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs'";
constexpr const char* kUpsert =
    "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3)"
    " ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* kDeleteKey = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM prefs";

struct StatementDeleter {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

struct DatabaseDeleter {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Database = std::unique_ptr<sqlite3, DatabaseDeleter>;

// How the database file is reached. The first way is the usual one; the others read what a
// file holds when the usual way is refused, without changing the file.
enum class Access {
    ReadWrite,   // shared locking, with the WAL's shared-memory file beside the database
    Exclusive,   // exclusive locking: no shared-memory file, which a full disk cannot give
    ReadOnly,    // reads only
    Immutable,   // reads the database file alone, for a read-only folder with no WAL in it
};

// Why an open or a write failed, as SQLite and the system said it.
struct Failure {
    int code = SQLITE_OK;       // SQLite's extended result code
    int systemError = 0;        // the errno behind it, when there was one
    std::string reason;         // SQLite's words
    bool checkFailed = false;   // the integrity check found problems
};

// Trouble around the file — the disk, its modes, its path, another program — keeps it as it
// is. Any other failure comes from what the file holds: not a database, corrupt, a format or
// schema SQLite cannot use, not the game's store. Such a file is damaged and moved aside for a
// fresh store. "Out of memory" is among them: a store of a few kilobytes asks for little, and
// a damaged header makes SQLite ask for more than there is (kept as it was, the file would
// refuse every later start too).
bool IsDamage(const Failure& f) {
    if (f.checkFailed) return true;
    switch (f.code & 0xFF) {
    case SQLITE_IOERR: case SQLITE_FULL: case SQLITE_READONLY: case SQLITE_CANTOPEN: case SQLITE_BUSY: case SQLITE_LOCKED:
    case SQLITE_PERM: case SQLITE_AUTH: case SQLITE_INTERRUPT: case SQLITE_PROTOCOL: case SQLITE_NOLFS:
        return false;
    default:
        return true;
    }
}

bool IsBusy(const Failure& f) {
    const int primary = f.code & 0xFF;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

bool Writable(const std::string& path) { return access(path.c_str(), W_OK) == 0 || errno == ENOENT; }

std::string FolderOf(const std::string& path) { return fs::path(path).parent_path().string(); }

// SQLite does not always keep the system's reason for a write that failed (the WAL file's
// is out of reach): a disk without room, or a process whose files may not grow, tells it.
bool NoRoomLeft(const std::string& folder) {
    struct statvfs disk{};
    if (statvfs(folder.c_str(), &disk) == 0 && static_cast<unsigned long long>(disk.f_bavail) * disk.f_frsize < (64u << 10))
        return true;
    rlimit limit{};
    return getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY;
}

bool IsWriteError(int code) {
    return code == SQLITE_IOERR_WRITE || code == SQLITE_IOERR_TRUNCATE || code == SQLITE_IOERR_FSYNC || code == SQLITE_IOERR_SHMMAP ||
           code == SQLITE_IOERR;
}

// What a failure means for the player, with SQLite's words after it.
std::string Plain(const Failure& f, const std::string& path) {
    const int primary = f.code & 0xFF;
    const bool noRoom = IsDiskFull(f.systemError) || (f.systemError == 0 && IsWriteError(f.code) && NoRoomLeft(FolderOf(path)));
    std::string plain;
    if (primary == SQLITE_FULL || f.code == SQLITE_IOERR_SHMSIZE || noRoom) plain = "the disk is full";
    else if (f.code == SQLITE_READONLY_DIRECTORY || !Writable(FolderOf(path))) plain = "the data folder is read-only";
    else if (primary == SQLITE_READONLY || !Writable(path)) plain = fs::path(path).filename().string() + " is read-only";
    else if (IsBusy(f)) plain = "another program is using it";
    else if (primary == SQLITE_CANTOPEN) plain = "it cannot be opened";
    else if (primary == SQLITE_IOERR) plain = "the disk reported an error";
    else plain = "the store refused it";
    std::string words = f.reason;
    if (f.systemError != 0 && f.systemError != ENOENT) words += ": " + std::generic_category().message(f.systemError);
    return plain + " (" + words + ")";
}

std::string_view ColumnText(sqlite3_stmt* s, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
    return text ? std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(s, column)))
                : std::string_view();
}

const char* TypeName(const PreferenceValue& v) {
    static constexpr const char* kNames[] = {"int", "float", "string"};
    return kNames[v.index()];
}

std::optional<PreferenceValue> DecodeRow(sqlite3_stmt* s) {
    const std::string_view type = ColumnText(s, 1);
    const int storage = sqlite3_column_type(s, 2);
    if (type == "int" && storage == SQLITE_INTEGER) {
        const sqlite3_int64 v = sqlite3_column_int64(s, 2);
        if (v >= INT_MIN && v <= INT_MAX) return PreferenceValue(static_cast<int>(v));
    } else if (type == "float" && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
        return PreferenceValue(static_cast<float>(sqlite3_column_double(s, 2)));
    } else if (type == "string" && storage == SQLITE_TEXT) {
        return PreferenceValue(std::string(ColumnText(s, 2)));
    }
    return std::nullopt;
}

// "file:" URIs for the ways that need parameters; the path's own '%', '?' and '#' escaped.
std::string FileUri(const std::string& path, const char* parameters) {
    std::string uri = "file:";
    for (char c : path) {
        if (c == '%' || c == '?' || c == '#') uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        else uri += c;
    }
    return uri + "?" + parameters;
}

// One connection to one database file, and its statements.
class Connection {
public:
    explicit Connection(std::string path) : _path(std::move(path)) {}

    // Opens and checks the database and hands every value to `values`; nothing when it all
    // worked. Everything is checked before anything is changed, so a file that is moved aside
    // keeps the bytes it had.
    std::optional<Failure> Open(Access access, PreferenceValues& values) {
        sqlite3* raw = nullptr;
        int flags = SQLITE_OPEN_NOMUTEX;
        std::string name = _path;
        if (access == Access::ReadOnly || access == Access::Immutable) {
            flags |= SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
            name = FileUri(_path, access == Access::Immutable ? "mode=ro&immutable=1" : "mode=ro");
        } else {
            flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
        }
        const int rc = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
        _db.reset(raw);
        if (rc != SQLITE_OK) return FailureOf(rc);
        sqlite3_extended_result_codes(_db.get(), 1);
        sqlite3_busy_timeout(_db.get(), 2000);
        // Until the file has passed every check, closing must not checkpoint: that would
        // write a killed run's WAL into a damaged file and delete the WAL, and the copy
        // moved aside would no longer be what was found.
        SetCheckpointOnClose(false);
        if (access == Access::Exclusive)
            if (auto f = Exec("PRAGMA locking_mode=EXCLUSIVE")) return f;

        // The first statement reads the header: garbage fails there as "not a database". A
        // WAL left by a killed run is replayed on this first read.
        if (auto f = IntegrityCheck()) return f;
        _readOnly = access == Access::ReadOnly || access == Access::Immutable || sqlite3_db_readonly(_db.get(), "main") == 1;
        if (_readOnly) {
            // A store that was never given its table holds nothing yet.
            if (!HasTable()) return std::nullopt;
        } else {
            if (auto f = Exec(kSchema)) return f;
            if (auto f = Prepare(kUpsert, _upsert)) return f;
            if (auto f = Prepare(kDeleteKey, _deleteKey)) return f;
            if (auto f = Prepare(kDeleteAll, _deleteAll)) return f;
        }
        if (auto f = LoadAll(values)) return f;
        if (!_readOnly) {
            if (auto f = Exec("PRAGMA journal_mode=WAL")) return f;
            if (auto f = Exec("PRAGMA synchronous=NORMAL")) return f;
            SetCheckpointOnClose(true);
        }
        return std::nullopt;
    }

    bool ReadOnly() const { return _readOnly; }

    // One key as the cache holds it (absent: deleted); nothing when it reached the file.
    std::optional<Failure> Save(std::string_view key, const PreferenceValue* value) {
        if (!value) return Run(_deleteKey.get(), BindText(_deleteKey.get(), 1, key));
        sqlite3_stmt* s = _upsert.get();
        int bound = BindText(s, 1, key);
        if (bound == SQLITE_OK) bound = BindText(s, 2, TypeName(*value));
        if (bound == SQLITE_OK) {
            if (const int* i = std::get_if<int>(value)) bound = sqlite3_bind_int(s, 3, *i);
            else if (const float* f = std::get_if<float>(value)) bound = sqlite3_bind_double(s, 3, *f);
            else bound = BindText(s, 3, std::get<std::string>(*value));
        }
        return Run(s, bound);
    }

    std::optional<Failure> DeleteAll() { return Run(_deleteAll.get(), SQLITE_OK); }

    std::optional<Failure> Exec(const char* sql) {
        Statement s;
        if (auto f = Prepare(sql, s)) return f;
        int rc;
        while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {}
        if (rc != SQLITE_DONE) return FailureOf(rc);
        return std::nullopt;
    }

    // After a failed statement inside a transaction: SQLite may have ended it already.
    void RollBack() {
        if (_db && !sqlite3_get_autocommit(_db.get())) Exec("ROLLBACK");
    }

private:
    void SetCheckpointOnClose(bool on) {
        sqlite3_db_config(_db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, on ? 0 : 1, nullptr);
    }

    // The text stays owned by the caller until the statement is reset; 64-bit lengths so a
    // huge value is refused as too big instead of wrapping around.
    static int BindText(sqlite3_stmt* s, int index, std::string_view text) {
        return sqlite3_bind_text64(s, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    // Steps a write statement, unless binding its parameters already failed.
    std::optional<Failure> Run(sqlite3_stmt* s, int bound) {
        std::optional<Failure> failure;
        if (bound != SQLITE_OK) failure = FailureOf(bound);
        else if (const int rc = sqlite3_step(s); rc != SQLITE_DONE) failure = FailureOf(rc);
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        return failure;
    }

    Failure FailureOf(int rc) const {
        Failure f;
        f.code = _db ? sqlite3_extended_errcode(_db.get()) : rc;
        if ((f.code & 0xFF) != (rc & 0xFF)) f.code = rc;
        f.reason = _db ? sqlite3_errmsg(_db.get()) : sqlite3_errstr(rc);
        f.systemError = _db ? sqlite3_system_errno(_db.get()) : 0;
        return f;
    }

    std::optional<Failure> Prepare(const char* sql, Statement& out) {
        sqlite3_stmt* raw = nullptr;
        const int rc = sqlite3_prepare_v3(_db.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        out.reset(raw);
        if (rc != SQLITE_OK) return FailureOf(rc);
        return std::nullopt;
    }

    // The full check, not the quick one: the quick check does not compare the key index
    // with the table, and a store whose index is damaged refuses every later write as
    // malformed — the player's progress would silently stop being saved. The store is
    // small, so the full check costs a few milliseconds at start.
    std::optional<Failure> IntegrityCheck() {
        Statement s;
        if (auto f = Prepare("PRAGMA integrity_check", s)) return f;
        std::string problems;
        int rc;
        while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
            const std::string_view line = ColumnText(s.get(), 0);
            if (line == "ok") continue;
            if (!problems.empty()) problems += "; ";
            problems += line;
        }
        if (rc != SQLITE_DONE) return FailureOf(rc);
        if (!problems.empty()) {
            Failure f;
            f.code = SQLITE_CORRUPT;
            f.reason = "integrity_check failed: " + problems;
            f.checkFailed = true;
            return f;
        }
        return std::nullopt;
    }

    bool HasTable() {
        Statement s;
        return !Prepare(kHasTable, s) && sqlite3_step(s.get()) == SQLITE_ROW;
    }

    std::optional<Failure> LoadAll(PreferenceValues& values) {
        Statement s;
        if (auto f = Prepare(kSelectAll, s)) return f;
        int rc;
        while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
            const std::string_view key = ColumnText(s.get(), 0);
            if (auto value = DecodeRow(s.get())) values.Set(key, std::move(*value));
            else Log::Error("Preferences: ignored key \"{}\" with an unreadable value in {}", key, _path);
        }
        if (rc != SQLITE_DONE) return FailureOf(rc);
        return std::nullopt;
    }

    std::string _path;
    bool _readOnly = false;
    // Declared after the database so they are finalized before it closes.
    Database _db;
    Statement _upsert, _deleteKey, _deleteAll;
};

// Each change is saved at once (a combined write in one transaction); what the disk refuses
// waits in the cache for the next save (SavingPreferences.h).
class SqlitePreferences final : public SavingPreferences {
public:
    explicit SqlitePreferences(std::string path) : SavingPreferences(path), _path(std::move(path)) {}

    ~SqlitePreferences() override { SaveBeforeClosing(); }

    // Reads the file the way `access` says; nothing when it worked.
    std::optional<Failure> Open(Access access) {
        _values.Clear();
        _db = std::make_unique<Connection>(_path);
        auto failure = _db->Open(access, _values);
        if (failure) {
            _db.reset();
            _values.Clear();
        }
        return failure;
    }

    bool ReadOnly() const { return _db && _db->ReadOnly(); }
    bool Connected() const { return _db != nullptr; }
    const PreferenceValues& Values() const { return _values; }

    // Plays on from what was read, in memory: nothing of this run will reach the file.
    void KeepInMemory(const std::string& why) {
        _db.reset();
        Troubled(why);
    }

    // The file is kept and read, but a write may well fail (a full disk): tried all the same.
    using SavingPreferences::Troubled;

    void DeleteAll() override {
        _values.Clear();
        _waiting.clear();
        _clearWaiting = true;
        if (_together > 0 || !_db) return;
        if (auto f = _db->DeleteAll()) return Refused("every key", *f);
        _clearWaiting = false;
    }

private:
    void Changed(std::string_view key) override {
        if (_together > 0 || !_db) {
            _waiting.emplace(key);
            return;
        }
        if (auto f = _db->Save(key, _values.Find(key))) {
            _waiting.emplace(key);
            return Refused("\"" + std::string(key) + "\"", *f);
        }
        _waiting.erase(std::string(key));
        if (Told() && UnsavedChanges() == 0) SavedAgain(1);
    }

    // Everything that waits, in one transaction: all of it reaches the disk or none.
    void Flush() override {
        const int waiting = UnsavedChanges();
        if (waiting == 0 || !_db) return;
        std::optional<Failure> f = _db->Exec("BEGIN IMMEDIATE");
        if (!f && _clearWaiting) f = _db->DeleteAll();
        for (auto it = _waiting.begin(); !f && it != _waiting.end(); ++it) f = _db->Save(*it, _values.Find(*it));
        if (!f) f = _db->Exec("COMMIT");
        if (f) {
            _db->RollBack();
            return Refused(waiting == 1 ? "a change" : std::to_string(waiting) + " changes", *f);
        }
        _waiting.clear();
        _clearWaiting = false;
        if (Told()) SavedAgain(waiting);
    }

    void Refused(const std::string& what, const Failure& f) {
        if (!Told()) SavingPreferences::Refused(what, Plain(f, _path));
    }

    std::string _path;
    std::unique_ptr<Connection> _db;   // none: nothing reaches the file in this run
};

std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &tm);
    return text;
}

// A name beside `path` that nothing uses yet: "<path>.<kind>-<UTC time>[-n]".
std::string FreeAsideName(const std::string& path, const char* kind) {
    std::error_code ec;
    const std::string stem = path + "." + kind + "-" + UtcStamp();
    std::string aside = stem;
    for (int n = 2; fs::exists(aside, ec) || fs::exists(aside + "-wal", ec); ++n) aside = stem + "-" + std::to_string(n);
    return aside;
}

// The WAL and shared-memory files go with their database, so a stale WAL can never be
// replayed into the file that takes its place. An empty WAL holds nothing (reading the file
// made it): it and its index go.
bool MoveCompanions(const std::string& path, const std::string& aside) {
    std::error_code ec;
    if (fs::exists(path + "-wal", ec) && fs::file_size(path + "-wal", ec) == 0 && !ec) {
        fs::remove(path + "-wal", ec);
        fs::remove(path + "-shm", ec);
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::string companion = path + suffix;
        if (!fs::exists(companion, ec)) continue;
        fs::rename(companion, aside + suffix, ec);
        if (ec && !fs::remove(companion, ec)) {
            Log::Error("Preferences: could not move {} aside: {}", companion, ec.message());
            return false;
        }
    }
    return true;
}

// Moves the database and its WAL and shared-memory files aside as one set, so the broken
// file can be looked at later. Returns the new name of the database file, or "" when it
// could not be moved.
std::string MoveAside(const std::string& path) {
    std::error_code ec;
    const std::string aside = FreeAsideName(path, "corrupt");
    fs::rename(path, aside, ec);
    if (ec) {
        Log::Error("Preferences: could not move {} aside: {}", path, ec.message());
        return {};
    }
    return MoveCompanions(path, aside) ? aside : std::string();
}

// SQLite reads a database whose header asks for a newer SQLite to write it (the write
// version, byte 18, above 2) but never writes it.
bool HeaderRefusesWrites(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    char header[20] = {};
    if (!in.read(header, sizeof header)) return false;
    return std::memcmp(header, "SQLite format 3", 16) == 0 && static_cast<unsigned char>(header[18]) > 2 &&
           static_cast<unsigned char>(header[19]) <= 2;
}

int SyncFolderOf(const std::string& path) {
    const int fd = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    const int error = fsync(fd) == 0 ? 0 : errno;
    close(fd);
    return error;
}

// A fresh database file at `file` holding `values`, written whole before it is used: back
// in rollback-journal mode when done, so the file stands alone, and synced.
std::optional<std::string> WriteFreshStore(const std::string& file, const PreferenceValues& values) {
    std::error_code ec;
    fs::remove(file, ec);
    fs::remove(file + "-journal", ec);
    Connection fresh(file);
    PreferenceValues none;
    auto f = fresh.Open(Access::ReadWrite, none);
    if (!f) f = fresh.Exec("PRAGMA journal_mode=DELETE");
    if (!f) f = fresh.Exec("PRAGMA synchronous=FULL");
    if (!f) f = fresh.Exec("BEGIN IMMEDIATE");
    for (auto it = values.All().begin(); !f && it != values.All().end(); ++it) f = fresh.Save(it->first, &it->second);
    if (!f) f = fresh.Exec("COMMIT");
    if (f) return f->reason;
    return std::nullopt;
}

// The store that replaces a file SQLite will never write: its values in a fresh file that
// takes the old one's place, the old one kept aside. At every moment the folder holds the
// old file or the fresh one under the store's name, so a kill in between loses nothing —
// unless the old file had a WAL with writes in it (which only an older SQLite that still
// wrote it could have left): that goes aside first, since it must never be replayed into
// the fresh file, and a kill right then leaves it beside the old file's copy aside.
std::optional<std::string> CarryOver(const std::string& path, const PreferenceValues& values, std::string& aside) {
    const std::string fresh = path + ".tmp-" + std::to_string(getpid());   // a leftover is removed at a later start
    if (auto error = WriteFreshStore(fresh, values)) {
        std::error_code ec;
        fs::remove(fresh, ec);
        return error;
    }
    aside = FreeAsideName(path, "unwritable");
    // A second name for the old file first; the fresh one then replaces the first name in
    // one step.
    if (link(path.c_str(), aside.c_str()) != 0) {
        const std::string error = std::strerror(errno);
        std::error_code ec;
        fs::remove(fresh, ec);
        return "could not keep the old file aside: " + error;
    }
    if (!MoveCompanions(path, aside) || rename(fresh.c_str(), path.c_str()) != 0) {
        const std::string error = std::strerror(errno);
        std::error_code ec;
        fs::remove(fresh, ec);
        fs::remove(aside, ec);
        return "could not put the fresh store in its place: " + error;
    }
    SyncFolderOf(path);
    return std::nullopt;
}

// The store when the file cannot be used the usual way: kept as it is, and read any way
// that changes nothing, so the game plays on from what it holds.
std::unique_ptr<SqlitePreferences> KeepAndRead(const std::string& path, const Failure& first) {
    const std::string why = Plain(first, path);
    const Access ways[] = {Access::Exclusive, Access::ReadOnly, Access::Immutable};
    for (Access way : ways) {
        if (IsBusy(first) && way == Access::Exclusive) continue;
        std::error_code ec;
        // Without its WAL a killed run's last writes would be missing from what is read.
        if (way == Access::Immutable && fs::file_size(path + "-wal", ec) > 0 && !ec) continue;
        auto store = std::make_unique<SqlitePreferences>(path);
        if (store->Open(way)) continue;
        if (way == Access::Exclusive && !store->ReadOnly()) {
            Log::Error("Preferences: your progress cannot be saved right now: {}; {} is kept as it is, the game plays on from "
                       "what it holds and saves again as soon as it can",
                       why, path);
            store->Troubled(why);
        } else {
            Log::Error("Preferences: your progress cannot be saved in this run: {}; {} is kept as it is and the game plays on "
                       "from what it holds",
                       why, path);
            store->KeepInMemory(why);
        }
        return store;
    }
    auto store = std::make_unique<SqlitePreferences>(path);
    std::error_code ec;
    if (fs::exists(path, ec))
        Log::Error("Preferences: your progress cannot be saved in this run: {}; {} is kept as it is, but it cannot be read "
                   "either, so the game plays on from a fresh start",
                   why, path);
    else
        Log::Error("Preferences: your progress cannot be saved in this run: {}; the game plays on from a fresh start", why);
    store->KeepInMemory(why);
    return store;
}

// A store that never reaches a file in this run, for a folder where none can be.
std::unique_ptr<SqlitePreferences> InMemoryFor(const std::string& path, const std::string& why) {
    Log::Error("Preferences: your progress cannot be saved in this run: {}; the game plays on from a fresh start", why);
    auto store = std::make_unique<SqlitePreferences>(path);
    store->KeepInMemory(why);
    return store;
}

std::unique_ptr<SqlitePreferences> FreshStoreAfterMovingAside(const std::string& path, const Failure& failure) {
    const std::string aside = MoveAside(path);
    if (aside.empty()) {
        Log::Error("Preferences: {} is damaged ({}) and could not be moved aside; keeping preferences in memory", path, failure.reason);
        auto store = std::make_unique<SqlitePreferences>(path);
        store->KeepInMemory("it is damaged and could not be moved aside");
        return store;
    }
    Log::Error("Preferences: {} is damaged ({}); moved it aside to {} and started a fresh store", path,
               failure.reason, aside);
    auto store = std::make_unique<SqlitePreferences>(path);
    if (auto again = store->Open(Access::ReadWrite)) {
        Log::Error("Preferences: could not create a fresh store at {} ({}); keeping preferences in memory", path, Plain(*again, path));
        store->KeepInMemory(Plain(*again, path));
    } else if (store->ReadOnly()) {
        store->KeepInMemory("the fresh store cannot be written");
    }
    return store;
}

std::unique_ptr<SqlitePreferences> OpenStore(const std::string& folder, const std::string& path) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        std::error_code probe;
        const bool isFile = fs::exists(folder, probe) && !fs::is_directory(folder, probe);
        return InMemoryFor(path, isFile ? "the data folder " + folder + " is a file, not a folder"
                                        : "the data folder " + folder + " cannot be made: " + DescribeWriteError(ec.value()));
    }
    if (fs::is_directory(path, ec)) return InMemoryFor(path, std::string(kFileName) + " in " + folder + " is a folder, not a file");

    auto store = std::make_unique<SqlitePreferences>(path);
    const auto failure = store->Open(Access::ReadWrite);
    if (!failure && !store->ReadOnly()) return store;
    if (failure && IsDamage(*failure)) return FreshStoreAfterMovingAside(path, *failure);
    if (failure) return KeepAndRead(path, *failure);

    // Read, but it cannot be written.
    Failure readOnly;
    readOnly.code = SQLITE_READONLY;
    readOnly.reason = "attempt to write a readonly database";
    if (HeaderRefusesWrites(path) && Writable(folder) && Writable(path)) {
        const PreferenceValues values = store->Values();
        const std::size_t count = values.Size();
        store.reset();
        std::string aside;
        if (auto error = CarryOver(path, values, aside)) {
            Log::Error("Preferences: {} can be read but never written (its header asks for a newer SQLite); carrying its values "
                       "over failed ({}), so this run's progress stays in memory",
                       path, *error);
            store = std::make_unique<SqlitePreferences>(path);
            store->Open(Access::ReadOnly);
            store->KeepInMemory("the store cannot be written and could not be carried over");
            return store;
        }
        Log::Warning("Preferences: {} could be read but never written (its header asks for a newer SQLite); its {} values were "
                     "carried over into a fresh store and the old file is kept as {}",
                     path, count, aside);
        store = std::make_unique<SqlitePreferences>(path);
        if (auto again = store->Open(Access::ReadWrite); again || store->ReadOnly())
            return KeepAndRead(path, again ? *again : readOnly);
        return store;
    }
    const std::string why = Plain(readOnly, path);
    Log::Error("Preferences: your progress cannot be saved in this run: {}; {} is kept as it is and the game plays on from what "
               "it holds",
               why, path);
    store->KeepInMemory(why);
    return store;
}

} // namespace

std::unique_ptr<IPreferences> OpenSqlitePreferences(const std::string& folder) {
    const std::string path = (fs::path(folder) / kFileName).string();
    std::error_code ec;
    const bool hadWal = fs::exists(path + "-wal", ec), hadShm = fs::exists(path + "-shm", ec);
    auto store = OpenStore(folder, path);
    // Reading a file that cannot be written can leave an empty WAL and its index beside it;
    // they hold nothing, and are not left behind.
    if (!store->Connected() && !hadWal && fs::exists(path + "-wal", ec) && fs::file_size(path + "-wal", ec) == 0 && !ec) {
        fs::remove(path + "-wal", ec);
        if (!hadShm) fs::remove(path + "-shm", ec);
    }
    return store;
}

} // namespace vz
