#include "platform/Log.h"
#include "platform/PreferenceValues.h"
#include "platform/Preferences.h"

#include <sqlite3.h>

#include <climits>
#include <ctime>
#include <filesystem>
#include <system_error>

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

// Why an open failed; a busy database belongs to another running copy of the game and is
// left alone, anything else means the file is unusable.
struct OpenFailure {
    std::string reason;
    bool busy = false;
};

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

// The cache (`_values`) always equals what is on disk: it changes only after the commit
// succeeded, so a failed write leaves the old value readable and the next start reads the
// same.
class SqlitePreferences final : public CachedPreferences {
public:
    explicit SqlitePreferences(std::string path) : _path(std::move(path)) {}

    // Opens and checks the database and loads every value; nullopt when it all worked.
    std::optional<OpenFailure> Open() {
        sqlite3* raw = nullptr;
        const int rc = sqlite3_open_v2(_path.c_str(), &raw,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                       nullptr);
        _db.reset(raw);
        if (rc != SQLITE_OK) return Failure(rc);
        sqlite3_extended_result_codes(_db.get(), 1);
        sqlite3_busy_timeout(_db.get(), 2000);
        // Until the file has passed every check, closing must not checkpoint: that would
        // write a killed run's WAL into a damaged file and delete the WAL, and the copy
        // moved aside would no longer be what was found.
        SetCheckpointOnClose(false);

        // Everything is checked before anything is changed, so a file that is moved aside
        // keeps the bytes it had. The first statement reads the header: garbage fails there
        // as "not a database". A WAL left by a killed run is replayed on this first read.
        if (auto f = IntegrityCheck()) return f;
        if (auto f = Exec(kSchema)) return f;
        if (auto f = Prepare(kUpsert, _upsert)) return f;
        if (auto f = Prepare(kDeleteKey, _deleteKey)) return f;
        if (auto f = Prepare(kDeleteAll, _deleteAll)) return f;
        if (auto f = LoadAll()) return f;
        if (auto f = Exec("PRAGMA journal_mode=WAL")) return f;
        if (auto f = Exec("PRAGMA synchronous=NORMAL")) return f;
        SetCheckpointOnClose(true);
        return std::nullopt;
    }

    void SetInt(std::string_view key, int value) override { Write(key, value); }
    void SetFloat(std::string_view key, float value) override {
        if (IsStorableFloat(key, value)) Write(key, value);
    }
    void SetString(std::string_view key, std::string_view value) override {
        Write(key, std::string(value));
    }

    void DeleteKey(std::string_view key) override {
        if (!_values.Has(key)) return;
        if (auto error = Run(_deleteKey.get(), BindText(_deleteKey.get(), 1, key)))
            Log::Error("Preferences: could not delete key \"{}\" from {}: {}", key, _path, *error);
        else
            _values.Erase(key);
    }

    void DeleteAll() override {
        if (auto error = Run(_deleteAll.get(), SQLITE_OK))
            Log::Error("Preferences: could not delete all keys from {}: {}", _path, *error);
        else
            _values.Clear();
    }

    void WriteTogether(const std::function<void()>& writes) override {
        if (_together > 0 || !_db) return writes();
        if (auto f = Exec("BEGIN IMMEDIATE")) {
            // Without a transaction each write still commits on its own.
            Log::Error("Preferences: could not start a combined write in {}: {}", _path, f->reason);
            writes();
            return;
        }
        // On a refused commit the disk holds what it held before: so does the cache.
        PreferenceValues before = _values;
        ++_together;
        try {
            writes();
        } catch (...) {
            // What was written before the failure is kept, as separate writes would be.
            --_together;
            Exec("COMMIT");
            throw;
        }
        --_together;
        if (auto f = Exec("COMMIT")) {
            Log::Error("Preferences: could not commit a combined write to {}: {}; the store keeps what the disk holds", _path, f->reason);
            Exec("ROLLBACK");
            _values = std::move(before);
        }
    }

private:
    void Write(std::string_view key, PreferenceValue value) {
        if (_values.Holds(key, value)) return;
        sqlite3_stmt* s = _upsert.get();
        int bound = BindText(s, 1, key);
        if (bound == SQLITE_OK) bound = BindText(s, 2, TypeName(value));
        if (bound == SQLITE_OK) {
            if (const int* i = std::get_if<int>(&value)) bound = sqlite3_bind_int(s, 3, *i);
            else if (const float* f = std::get_if<float>(&value)) bound = sqlite3_bind_double(s, 3, *f);
            else bound = BindText(s, 3, std::get<std::string>(value));
        }
        if (auto error = Run(s, bound))
            Log::Error("Preferences: could not write key \"{}\" to {}: {}", key, _path, *error);
        else
            _values.Set(key, std::move(value));
    }

    void SetCheckpointOnClose(bool on) {
        sqlite3_db_config(_db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, on ? 0 : 1, nullptr);
    }

    // The text stays owned by the caller until the statement is reset; 64-bit lengths so a
    // huge value is refused as too big instead of wrapping around.
    static int BindText(sqlite3_stmt* s, int index, std::string_view text) {
        return sqlite3_bind_text64(s, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    // Steps a write statement in its own transaction, unless binding its parameters already
    // failed; on failure returns SQLite's message.
    std::optional<std::string> Run(sqlite3_stmt* s, int bound) {
        std::optional<std::string> error;
        if (bound != SQLITE_OK) error = sqlite3_errstr(bound);
        else if (sqlite3_step(s) != SQLITE_DONE) error = sqlite3_errmsg(_db.get());
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        return error;
    }

    OpenFailure Failure(int rc) const {
        OpenFailure f;
        f.reason = _db ? sqlite3_errmsg(_db.get()) : sqlite3_errstr(rc);
        f.busy = (rc & 0xFF) == SQLITE_BUSY || (rc & 0xFF) == SQLITE_LOCKED;
        return f;
    }

    std::optional<OpenFailure> Prepare(const char* sql, Statement& out) {
        sqlite3_stmt* raw = nullptr;
        const int rc = sqlite3_prepare_v3(_db.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        out.reset(raw);
        if (rc != SQLITE_OK) return Failure(rc);
        return std::nullopt;
    }

    std::optional<OpenFailure> Exec(const char* sql) {
        Statement s;
        if (auto f = Prepare(sql, s)) return f;
        int rc;
        while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {}
        if (rc != SQLITE_DONE) return Failure(rc);
        return std::nullopt;
    }

    // The full check, not the quick one: the quick check does not compare the key index
    // with the table, and a store whose index is damaged refuses every later write as
    // malformed — the player's progress would silently stop being saved. The store is
    // small, so the full check costs a few milliseconds at start.
    std::optional<OpenFailure> IntegrityCheck() {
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
        if (rc != SQLITE_DONE) return Failure(rc);
        if (!problems.empty()) return OpenFailure{"integrity_check failed: " + problems};
        return std::nullopt;
    }

    std::optional<OpenFailure> LoadAll() {
        Statement s;
        if (auto f = Prepare(kSelectAll, s)) return f;
        int rc;
        while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
            const std::string_view key = ColumnText(s.get(), 0);
            if (auto value = DecodeRow(s.get())) _values.Set(key, std::move(*value));
            else Log::Error("Preferences: ignored key \"{}\" with an unreadable value in {}", key, _path);
        }
        if (rc != SQLITE_DONE) return Failure(rc);
        return std::nullopt;
    }

    std::string _path;
    // Declared after the database so they are finalized before it closes.
    Database _db;
    Statement _upsert, _deleteKey, _deleteAll;
    int _together = 0;   // depth of WriteTogether calls
};

std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &tm);
    return text;
}

// Moves the database and its WAL and shared-memory files aside as one set, so the broken
// file can be looked at later and a stale WAL can never be replayed into the fresh store.
// Returns the new name of the database file, or "" when it could not be moved.
std::string MoveAside(const std::string& path) {
    std::error_code ec;
    std::string aside = path + ".corrupt-" + UtcStamp();
    for (int n = 2; fs::exists(aside, ec) || fs::exists(aside + "-wal", ec); ++n)
        aside = path + ".corrupt-" + UtcStamp() + "-" + std::to_string(n);

    fs::rename(path, aside, ec);
    if (ec) {
        Log::Error("Preferences: could not move {} aside: {}", path, ec.message());
        return {};
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::string companion = path + suffix;
        if (!fs::exists(companion, ec)) continue;
        fs::rename(companion, aside + suffix, ec);
        if (ec && !fs::remove(companion, ec)) {
            Log::Error("Preferences: could not move {} aside: {}", companion, ec.message());
            return {};
        }
    }
    return aside;
}

} // namespace

std::unique_ptr<IPreferences> OpenSqlitePreferences(const std::string& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        Log::Error("Preferences: could not create the folder {}: {}; keeping preferences in memory",
                   folder, ec.message());
        return MakeMemoryPreferences();
    }
    const std::string path = (fs::path(folder) / kFileName).string();

    auto store = std::make_unique<SqlitePreferences>(path);
    auto failure = store->Open();
    if (!failure) return store;
    store.reset();

    if (failure->busy) {
        Log::Error("Preferences: {} is locked by another process ({}); keeping preferences in memory",
                   path, failure->reason);
        return MakeMemoryPreferences();
    }
    const std::string aside = MoveAside(path);
    if (aside.empty()) {
        Log::Error("Preferences: {} is corrupt or unreadable ({}); keeping preferences in memory",
                   path, failure->reason);
        return MakeMemoryPreferences();
    }
    Log::Error("Preferences: {} is corrupt or unreadable ({}); moved it aside to {} and started a fresh store",
               path, failure->reason, aside);

    store = std::make_unique<SqlitePreferences>(path);
    if (auto again = store->Open()) {
        Log::Error("Preferences: could not create a fresh store at {} ({}); keeping preferences in memory",
                   path, again->reason);
        return MakeMemoryPreferences();
    }
    return store;
}

} // namespace vz
