#include "engine/scene/DispatchList.h"

#include <algorithm>

namespace vz {

namespace {
bool ByOrder(const auto& a, const auto& b) { return a.order < b.order; }
}

void DispatchList::Add(Behaviour* b, std::uint64_t order) { _adds.push_back({order, b}); }

void DispatchList::Remove(Behaviour* b, std::uint64_t order) {
    for (auto it = _adds.begin(); it != _adds.end(); ++it)
        if (it->behaviour == b) {
            _adds.erase(it);
            return;
        }
    auto it = std::lower_bound(_items.begin(), _items.end(), Entry{order, nullptr}, ByOrder<Entry, Entry>);
    if (it != _items.end() && it->order == order && it->behaviour == b) {
        it->behaviour = nullptr;
        _holes = true;
    }
}

void DispatchList::Settle() {
    if (_walking) return;
    if (_holes) {
        std::erase_if(_items, [](const Entry& e) { return e.behaviour == nullptr; });
        _holes = false;
    }
    if (!_adds.empty()) {
        std::sort(_adds.begin(), _adds.end(), ByOrder<Entry, Entry>);
        const auto mid = static_cast<std::ptrdiff_t>(_items.size());
        _items.insert(_items.end(), _adds.begin(), _adds.end());
        std::inplace_merge(_items.begin(), _items.begin() + mid, _items.end(), ByOrder<Entry, Entry>);
        _adds.clear();
    }
}

} // namespace vz
