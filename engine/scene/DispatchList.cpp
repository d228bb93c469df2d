/*
 * Keeps behaviours sorted by creation order in three parallel arrays that can change while they
 * are walked. Remove nulls a slot and Add queues an entry, so indexes held by a running walk stay
 * right. Settle, run at the start of a walk, closes the holes and then merges the queue.
 */
#include "engine/scene/DispatchList.h"

#include <algorithm>

namespace vz {

void DispatchList::Add(Behaviour* b, std::uint64_t order) { _adds.push_back({order, b}); }

void DispatchList::Remove(Behaviour* b, std::uint64_t order) {
    // The queue is searched first: a behaviour removed and added again during one walk has both a
    // nulled slot and a waiting entry, and the waiting one must go.
    for (auto it = _adds.begin(); it != _adds.end(); ++it)
        if (it->behaviour == b) {
            _adds.erase(it);
            return;
        }
    auto it = std::lower_bound(_orders.begin(), _orders.end(), order);
    if (it == _orders.end() || *it != order) return;
    std::size_t i = static_cast<std::size_t>(it - _orders.begin());
    if (_behaviours[i] != b) return;
    _behaviours[i] = nullptr;
    _asleep[i] = 0;
    _holes = true;
}

bool DispatchList::SetAsleep(Behaviour* b, std::uint64_t order, bool asleep) {
    auto it = std::lower_bound(_orders.begin(), _orders.end(), order);
    if (it == _orders.end() || *it != order) return false;
    const auto i = static_cast<std::size_t>(it - _orders.begin());
    if (_behaviours[i] != b) return false;
    _asleep[i] = asleep ? 1 : 0;
    return true;
}

void DispatchList::Settle() {
    // A walk started inside another must not move entries, since the outer one holds an index and
    // a count.
    if (_walking) return;
    // Holes close before the merge, so a nulled slot cannot sit beside a new entry of the same
    // order.
    if (_holes) {
        std::size_t w = 0;
        for (std::size_t r = 0; r < _behaviours.size(); ++r)
            if (_behaviours[r]) {
                _behaviours[w] = _behaviours[r];
                _orders[w] = _orders[r];
                _asleep[w] = _asleep[r];
                ++w;
            }
        _behaviours.resize(w);
        _orders.resize(w);
        _asleep.resize(w);
        _holes = false;
    }
    if (!_adds.empty()) {
        std::sort(_adds.begin(), _adds.end(), [](const Pending& a, const Pending& b) { return a.order < b.order; });
        // Merge from the back so the existing entries move at most once.
        std::size_t n = _behaviours.size(), k = _adds.size();
        _behaviours.resize(n + k);
        _orders.resize(n + k);
        _asleep.resize(n + k);
        std::size_t i = n, j = k, out = n + k;
        // With orders {3, 7} and 5 waiting, 7 moves to slot 2, 5 goes into slot 1, and 3 stays
        // where it is.
        while (j > 0) {
            if (i > 0 && _orders[i - 1] > _adds[j - 1].order) {
                --i;
                --out;
                _orders[out] = _orders[i];
                _behaviours[out] = _behaviours[i];
                _asleep[out] = _asleep[i];
            } else {
                --j;
                --out;
                _orders[out] = _adds[j].order;
                _behaviours[out] = _adds[j].behaviour;
                _asleep[out] = 0;
            }
        }
        _adds.clear();
    }
}

} // namespace vz
