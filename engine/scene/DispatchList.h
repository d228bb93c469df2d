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
    std::size_t Size() const { return _behaviours.size() + _adds.size(); }

    template <class F> void ForEach(F&& f) {
        Settle();
        ++_walking;
        // Nothing reallocates the list during a walk (additions wait in _adds), so the
        // walk can keep a plain pointer; removals null their entry in place.
        Behaviour* const* it = _behaviours.data();
        Behaviour* const* end = it + _behaviours.size();
        for (; it != end; ++it)
            if (Behaviour* b = *it) f(*b);
        --_walking;
    }

private:
    struct Pending {
        std::uint64_t order;
        Behaviour* behaviour;
    };
    void Settle();
    // Parallel arrays sorted by creation order: the walk reads only the pointers.
    std::vector<std::uint64_t> _orders;
    std::vector<Behaviour*> _behaviours;   // null: removed, waiting to be settled
    std::vector<Pending> _adds;
    int _walking = 0;
    bool _holes = false;
};

} // namespace vz
