#pragma once
// What a stand-in SDK was asked, for tests to read: the most recent calls only. A session
// is as long as the player plays, so the history keeps its last `Kept` entries (and up to as
// many again before it drops the older half) instead of growing with every call.
#include <cstddef>
#include <utility>
#include <vector>

namespace vz::sdk {

template <class T, std::size_t Kept = 64>
class SdkHistory {
public:
    void Add(T entry) {
        if (_entries.size() >= 2 * Kept) _entries.erase(_entries.begin(), _entries.end() - (Kept - 1));
        _entries.push_back(std::move(entry));
    }
    // The oldest first; at least the last `Kept` entries.
    const std::vector<T>& Entries() const { return _entries; }
    void Clear() { _entries.clear(); }

private:
    std::vector<T> _entries;
};

} // namespace vz::sdk
