#pragma once
// A list of behaviours to call each frame, kept in creation order. Adding and removing
// while the list is being walked is safe: removals leave holes, additions wait, and both
// settle before the next walk.
#include <cstdint>
#include <vector>

namespace vz {

class Behaviour;

class DispatchList {
public:
    void Add(Behaviour* b, std::uint64_t order);
    void Remove(Behaviour* b, std::uint64_t order);
    std::size_t Size() const { return _items.size() + _adds.size(); }

    template <class F> void ForEach(F&& f) {
        Settle();
        ++_walking;
        const std::size_t n = _items.size();
        for (std::size_t i = 0; i < n; ++i)
            if (Behaviour* b = _items[i].behaviour) f(*b);
        --_walking;
    }

private:
    struct Entry {
        std::uint64_t order;
        Behaviour* behaviour;   // null: removed, waiting to be settled
    };
    void Settle();
    std::vector<Entry> _items;   // sorted by creation order
    std::vector<Entry> _adds;
    int _walking = 0;
    bool _holes = false;
};

} // namespace vz
