#pragma once
// A list of behaviours to call each frame, kept in creation order. Adding and removing
// while the list is being walked is safe: removals leave holes, additions wait, and both
// settle before the next walk. An entry can be put to sleep: it keeps its place but walks
// pass it by without touching the behaviour, until it is woken (a walk that has not yet
// reached it then calls it in its turn).
#include <cstdint>
#include <vector>

namespace vz {

class Behaviour;

class DispatchList {
public:
    void Add(Behaviour* b, std::uint64_t order);
    void Remove(Behaviour* b, std::uint64_t order);
    std::size_t Size() const { return _behaviours.size() + _adds.size(); }
    // Puts a listed (not waiting) entry to sleep or wakes it; false when it is not listed.
    bool SetAsleep(Behaviour* b, std::uint64_t order, bool asleep);
    // True while a walk is at or past the entry of `order` (it was called, or is being
    // called, in this walk).
    bool Walked(std::uint64_t order) const { return _walking > 0 && order <= _walkOrder; }

    template <class F> void ForEach(F&& f) {
        Settle();
        ++_walking;
        // Nothing reallocates the list during a walk (additions wait in _adds), so the
        // walk can keep plain indexes; removals null their entry in place.
        const std::size_t count = _behaviours.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (_asleep[i]) continue;
            if (Behaviour* b = _behaviours[i]) {
                _walkOrder = _orders[i];
                f(*b);
            }
        }
        --_walking;
    }

private:
    struct Pending {
        std::uint64_t order;
        Behaviour* behaviour;
    };
    void Settle();
    // Parallel arrays sorted by creation order: the walk reads the sleep flags and the
    // pointers of awake entries.
    std::vector<std::uint64_t> _orders;
    std::vector<Behaviour*> _behaviours;   // null: removed, waiting to be settled
    std::vector<std::uint8_t> _asleep;
    std::uint64_t _walkOrder = 0;
    std::vector<Pending> _adds;
    int _walking = 0;
    bool _holes = false;
};

} // namespace vz
