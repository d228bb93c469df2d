/*
 * Keeps preferences in the value map inherited from CachedPreferences, which also answers the
 * reads, so a write shows in the next read and is gone with the object.
 */
#include "platform/Log.h"
#include "platform/PreferenceValues.h"
#include "platform/Preferences.h"

#include <cmath>

namespace vz {

bool IsStorableFloat(std::string_view key, float value) {
    if (std::isfinite(value)) return true;
    Log::Error("Preferences: refused a non-finite float for key \"{}\"", key);
    return false;
}

namespace {

class MemoryPreferences final : public CachedPreferences {
public:
    void SetInt(std::string_view key, int value) override { _values.Set(key, value); }
    void SetFloat(std::string_view key, float value) override {
        // A refused float leaves the key's earlier value in place.
        if (IsStorableFloat(key, value)) _values.Set(key, value);
    }
    void SetString(std::string_view key, std::string_view value) override {
        _values.Set(key, std::string(value));
    }
    void DeleteKey(std::string_view key) override { _values.Erase(key); }
    void DeleteAll() override { _values.Clear(); }
    // Runs the writes directly with no rollback: if the callback throws, the values set before
    // that stay.
    void WriteTogether(const std::function<void()>& writes) override { writes(); }
    int UnsavedChanges() const override { return 0; }
};

} // namespace

std::unique_ptr<IPreferences> MakeMemoryPreferences() { return std::make_unique<MemoryPreferences>(); }

} // namespace vz
