/*
 * Puts each change into the cache first and then hands its key to the store through Changed, so a
 * failed save never loses what the game reads back. Combined writes and closing end in Flush, and
 * the _told flag keeps a run of failures to one message until a save works again.
 */
#include "platform/SavingPreferences.h"

#include "platform/Log.h"

namespace vz {

void SavingPreferences::SetFloat(std::string_view key, float value) {
    if (IsStorableFloat(key, value)) Write(key, value);
}

void SavingPreferences::DeleteKey(std::string_view key) {
    if (!_values.Has(key)) return;
    _values.Erase(key);
    Changed(key);
}

// The cache must be set before Changed runs, because the store looks the value up there by key.
void SavingPreferences::Write(std::string_view key, PreferenceValue value) {
    if (_values.Holds(key, value)) return;
    _values.Set(key, std::move(value));
    Changed(key);
}

void SavingPreferences::WriteTogether(const std::function<void()>& writes) {
    // A nested call only runs its body; the outermost one flushes.
    if (_together > 0) return writes();
    ++_together;
    try {
        writes();
    } catch (...) {
        // What was written before the failure is kept, as separate writes would be.
        --_together;
        Flush();
        throw;
    }
    --_together;
    Flush();
}

void SavingPreferences::SaveBeforeClosing() {
    if (WaitingChanges() == 0) return;
    Flush();
    // Counted again because Flush reports nothing back; what still waits is lost.
    if (const int unsaved = WaitingChanges(); unsaved > 0)
        Log::Error("Preferences: {} change{} of this run could not be saved to {}: {}; the next start will not see {}", unsaved,
                   unsaved == 1 ? "" : "s", _where, _trouble, unsaved == 1 ? "it" : "them");
}

void SavingPreferences::Refused(const std::string& what, const std::string& why) {
    if (_told) return;
    Troubled(why);
    Log::Error("Preferences: your progress cannot be saved right now: {} could not be written to {}: {}; the game plays on "
               "with what it wrote and tries again at the next save",
               what, _where, why);
}

void SavingPreferences::SavedAgain(int changes) {
    _told = false;
    Log::Info("Preferences: progress is saved again ({} waiting change{} reached {})", changes, changes == 1 ? "" : "s", _where);
}

} // namespace vz
