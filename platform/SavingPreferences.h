#pragma once
// What both files of the player's preferences (the desktop's SQLite store, the page's JSON
// file) do alike around saving (internal to the platform layer). The cache (`_values`) holds
// what the game wrote, so the game reads what it wrote for the whole run. A change the store
// could not save waits (its key in `_waiting`, a DeleteAll in `_clearWaiting`) and goes with
// the next save; a combined write saves once, at its outermost end. The player is told once
// that progress is not being saved, and told when it is again; what still waits when the store
// closes is tried once more and, if lost, told.
#include "platform/PreferenceValues.h"

#include <set>
#include <string>

namespace vz {

class SavingPreferences : public CachedPreferences {
public:
    void SetInt(std::string_view key, int value) override { Write(key, value); }
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override { Write(key, std::string(value)); }
    void DeleteKey(std::string_view key) override;
    // One save of everything that waits at the outermost end. A body that throws still saves
    // what it changed (the reads show it), and the exception goes on to the caller.
    void WriteTogether(const std::function<void()>& writes) override;
    int UnsavedChanges() const override { return WaitingChanges(); }

protected:
    // `where`: the file, as the messages name it.
    explicit SavingPreferences(std::string where) : _where(std::move(where)) {}

    // A key whose value (or absence) in the cache is new: saved now, or with the combined
    // write it is part of.
    virtual void Changed(std::string_view key) = 0;
    // Everything that waits, saved as one: all of it or none.
    virtual void Flush() = 0;

    // For the store's destructor: what waits is tried once more, and what is still unsaved
    // is told.
    void SaveBeforeClosing();
    // `what` could not be written (`why`, in words a player understands): told once.
    void Refused(const std::string& what, const std::string& why);
    // Saving works again: told when the player had been told it did not.
    void SavedAgain(int changes);
    // From now on the player knows that progress is not being saved, and why.
    void Troubled(const std::string& why) {
        _trouble = why;
        _told = true;
    }
    bool Told() const { return _told; }
    // The changes the store has not saved yet (a store whose saves land somewhere before
    // they last may count more as unsaved).
    int WaitingChanges() const { return static_cast<int>(_waiting.size()) + (_clearWaiting ? 1 : 0); }

    const std::string _where;
    std::set<std::string, std::less<>> _waiting;   // keys whose value in the cache is not saved yet
    bool _clearWaiting = false;                    // a DeleteAll that has not been saved
    int _together = 0;                             // depth of WriteTogether calls

private:
    void Write(std::string_view key, PreferenceValue value);

    bool _told = false;     // the player knows that progress is not being saved
    std::string _trouble;   // why, in words a player understands
};

} // namespace vz
