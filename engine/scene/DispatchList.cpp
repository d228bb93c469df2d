/*
 * Keeps behaviours sorted by creation order in two parallel arrays that change size only between
 * walks. Add queues, Remove and SetAsleep mark listed entries in place, and Settle, run as each
 * ForEach starts, first closes the holes and then merges the queue in.
 */
#include "engine/scene/DispatchList.h"

#include "engine/scene/Behaviour.h"

#include <algorithm>

namespace vz {

static_assert(alignof(Behaviour) > 1, "the sleep flag lives in the lowest bit of a behaviour's address");

void DispatchList::Add(Behaviour* b, std::uint64_t order) { _adds.push_back({order, b}); }

std::size_t DispatchList::Find(Behaviour* b, std::uint64_t order) const {
    auto it = std::lower_bound(_orders.begin(), _orders.end(), order);
    if (it == _orders.end() || *it != order) return _entries.size();
    const auto i = static_cast<std::size_t>(it - _orders.begin());
    // Masking off the flag finds sleeping entries too; a removed one masks to zero and so matches
    // no behaviour.
    return (_entries[i] & ~kAsleep) == Entry(b) ? i : _entries.size();
}

void DispatchList::Remove(Behaviour* b, std::uint64_t order) {
    for (auto it = _adds.begin(); it != _adds.end(); ++it)
        if (it->behaviour == b) {
            _adds.erase(it);
            return;
        }
    const std::size_t i = Find(b, order);
    if (i == _entries.size()) return;
    // The order stays behind in _orders, which keeps that array sorted for Find and the indexes
    // steady for a walk in progress.
    _entries[i] = kAsleep;
    _holes = true;
}

bool DispatchList::SetAsleep(Behaviour* b, std::uint64_t order, bool asleep) {
    const std::size_t i = Find(b, order);
    if (i == _entries.size()) return false;
    _entries[i] = Entry(b) | (asleep ? kAsleep : 0);
    return true;
}

void DispatchList::Settle() {
    // A nested ForEach gets here during the outer walk, whose indexes and data pointer would break
    // if the arrays changed.
    if (_walking) return;
    if (_holes) {
        std::size_t w = 0;
        for (std::size_t r = 0; r < _entries.size(); ++r)
            if (_entries[r] != kAsleep) {
                _entries[w] = _entries[r];
                _orders[w] = _orders[r];
                ++w;
            }
        _entries.resize(w);
        _orders.resize(w);
        _holes = false;
    }
    if (!_adds.empty()) {
        std::sort(_adds.begin(), _adds.end(), [](const Pending& a, const Pending& b) { return a.order < b.order; });
        // Merge from the back so the existing entries move at most once.
        std::size_t n = _entries.size(), k = _adds.size();
        _entries.resize(n + k);
        _orders.resize(n + k);
        std::size_t i = n, j = k, out = n + k;
        // Orders 2, 5, 9 with 4, 7 waiting are filled from the back as 9, 7, 5, 4; once no
        // addition is left, the 2 is already in place.
        while (j > 0) {
            --out;
            if (i > 0 && _orders[i - 1] > _adds[j - 1].order) {
                --i;
                _orders[out] = _orders[i];
                _entries[out] = _entries[i];
            } else {
                --j;
                _orders[out] = _adds[j].order;
                _entries[out] = Entry(_adds[j].behaviour);
            }
        }
        _adds.clear();
    }
}

} // namespace vz
