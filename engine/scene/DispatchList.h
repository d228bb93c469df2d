#pragma once
// A list of behaviours to call each frame, kept in creation order. Adding and removing
// while the list is being walked is safe: removals leave holes, additions wait, and both
// settle before the next walk. An entry can be put to sleep: it keeps its place but walks
// pass it by without touching the behaviour, until it is woken (a walk that has not yet
// reached it then calls it in its turn).
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vz {

class Behaviour;

class DispatchList {
public:
    void Add(Behaviour* b, std::uint64_t order);
    void Remove(Behaviour* b, std::uint64_t order);
    std::size_t Size() const { return _entries.size() + _adds.size(); }
    // Puts a listed (not waiting) entry to sleep or wakes it; false when it is not listed.
    bool SetAsleep(Behaviour* b, std::uint64_t order, bool asleep);
    // True while a walk is at or past the entry of `order` (it was called, or is being
    // called, in this walk).
    bool Walked(std::uint64_t order) const { return _walking > 0 && _walkIndex != kNone && order <= _orders[_walkIndex]; }

    template <class F> void ForEach(F&& f) {
        Settle();
        ++_walking;
        _walkIndex = kNone;
        // Nothing reallocates the list during a walk (additions wait in _adds), so the
        // walk can keep plain indexes; removals and sleeps mark their entry in place. The
        // walk reads one word an entry, as a plain loop over pointers would, and asks for
        // the behaviour a few entries ahead (their memory is what a long walk waits for);
        // the creation order of the entry being called is looked up only when asked for.
        const std::uintptr_t* entries = _entries.data();
        const std::size_t count = _entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (i + kAhead < count) __builtin_prefetch(reinterpret_cast<const void*>(entries[i + kAhead]));
            const std::uintptr_t entry = entries[i];
            if (entry & kAsleep) continue;
            _walkIndex = i;
            f(*reinterpret_cast<Behaviour*>(entry));
        }
        --_walking;
    }

private:
    struct Pending {
        std::uint64_t order;
        Behaviour* behaviour;
    };
    // A behaviour's address has its lowest bit clear (behaviours are aligned to more than
    // a byte); set, it marks the entry asleep. A removed entry is the bit alone.
    static constexpr std::uintptr_t kAsleep = 1;
    static constexpr std::size_t kNone = SIZE_MAX;
    static constexpr std::size_t kAhead = 16;
    static std::uintptr_t Entry(Behaviour* b) { return reinterpret_cast<std::uintptr_t>(b); }
    std::size_t Find(Behaviour* b, std::uint64_t order) const;   // its index, or the size when not listed
    void Settle();
    // Parallel arrays sorted by creation order: the entries (address and sleep flag; the
    // flag alone for a removed one waiting to be settled) and their orders.
    std::vector<std::uintptr_t> _entries;
    std::vector<std::uint64_t> _orders;
    std::size_t _walkIndex = kNone;   // the entry a walk is calling (none before its first)
    std::vector<Pending> _adds;
    int _walking = 0;
    bool _holes = false;
};

} // namespace vz
