#pragma once
// The preferences store: typed int, float and string values by key that survive restarts.
// Reads with a default when the key is absent; writes are durable once the call returns.
// A key holds one type at a time: writing another type replaces the value, and a read of
// another type than the stored one answers the default. A write the disk refuses is logged
// with the key and leaves the old value, so reads always tell what the next start will see.
// Non-finite floats are refused (logged). Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace vz {

class IPreferences {
public:
    virtual ~IPreferences() = default;
    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0.f) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // The writes made inside `writes` reach the disk together: a process killed at any
    // moment leaves all of them or none. Reads inside see the new values at once. Calls
    // may nest (the outermost one commits). When the disk refuses the whole, it is logged
    // and the store reads back what the disk holds.
    virtual void WriteTogether(const std::function<void()>& writes) = 0;
};

// In-memory store for tests and for runs without a data folder.
std::unique_ptr<IPreferences> MakeMemoryPreferences();

// SQLite-backed store in `<folder>/prefs.sqlite3` (WAL). A corrupt or unreadable database
// is moved aside with a timestamp, the error is logged, and a fresh store is used.
std::unique_ptr<IPreferences> OpenSqlitePreferences(const std::string& folder);

} // namespace vz
