#pragma once
// The preferences store: typed int, float and string values by key that survive restarts.
// Reads with a default when the key is absent; writes are durable once the call returns.
// A key holds one type at a time: writing another type replaces the value, and a read of
// another type than the stored one answers the default. What the game wrote is what it
// reads for the rest of the run, also when the disk refused it (a full disk, a read-only
// file): such a write waits in memory, is tried again with the next combined write, and
// the player is told once that progress cannot be saved (UnsavedChanges counts what
// waits). Non-finite floats are refused (logged). Main thread only.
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
    // may nest (the outermost one commits). Writes that waited because the disk refused
    // them go with it. When the disk refuses the whole, all of it waits in memory.
    virtual void WriteTogether(const std::function<void()>& writes) = 0;
    // How many keys hold a value (or a deletion) in memory that has not reached the disk: 0
    // when everything written is saved.
    virtual int UnsavedChanges() const = 0;
};

// In-memory store for tests and for runs without a data folder (it saves nothing and owes
// nothing: UnsavedChanges is 0).
std::unique_ptr<IPreferences> MakeMemoryPreferences();

// SQLite-backed store in `<folder>/prefs.sqlite3` (WAL); always gives a store. Only a
// damaged database (not a database, corrupt, failing the integrity check, not the game's
// store) is moved aside (`prefs.sqlite3.corrupt-<UTC time>`) for a fresh store. A file that
// cannot be written (a full disk, a read-only file or folder, one that cannot be opened)
// stays where it is: the game plays on from what it holds, in memory where it must. A file
// SQLite can read but will never write because of its header is carried over: its values
// go into a fresh store and the old file is kept as `prefs.sqlite3.unwritable-<UTC time>`.
std::unique_ptr<IPreferences> OpenSqlitePreferences(const std::string& folder);

} // namespace vz
