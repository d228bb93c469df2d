#include "engine/physics/CoherentSweep.h"

#include <algorithm>
#include <limits>

namespace vz {

namespace {
// An order that needs more moves than this per collider to put right is sorted afresh.
constexpr std::size_t kMovesPerEntry = 8;
} // namespace

const std::vector<CoherentSweep::IndexPair>& CoherentSweep::FindPairs(const std::vector<BroadProxy>& proxies,
                                                                      const std::vector<std::uint32_t>& ids) {
    _pairs.clear();
    // The axis the colliders spread over most.
    Vec3 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    std::uint32_t idCount = 0;
    for (std::size_t i = 0; i < proxies.size(); ++i) {
        idCount = std::max(idCount, ids[i] + 1);
        if (!proxies[i].box.Finite()) continue;
        lo = glm::min(lo, proxies[i].box.lo);
        hi = glm::max(hi, proxies[i].box.hi);
    }
    const Vec3 span = hi - lo;
    const int axis = span.x >= span.y && span.x >= span.z ? 0 : span.y >= span.z ? 1 : 2;
    const int second = axis == 0 ? (span.y >= span.z ? 1 : 2) : axis == 1 ? (span.x >= span.z ? 0 : 2) : (span.x >= span.y ? 0 : 1);
    if (_indexOf.size() < idCount) {
        _indexOf.resize(idCount, -1);
        _placed.resize(idCount, 0);
    }
    for (std::size_t i = 0; i < proxies.size(); ++i) _indexOf[ids[i]] = static_cast<std::int32_t>(i);

    // Last call's order, less the ones gone, then the new ones.
    _entries.clear();
    auto place = [&](std::uint32_t id) {
        const auto i = static_cast<std::uint32_t>(_indexOf[id]);
        _placed[id] = 1;
        if (!proxies[i].box.Finite()) return;
        const Aabb& box = proxies[i].box;
        _entries.push_back({box.lo[axis], box.hi[axis], box.lo[second], box.hi[second], i, id});
    };
    if (axis == _axis)
        for (std::uint32_t id : _order)
            if (_indexOf[id] >= 0) place(id);
    for (std::size_t i = 0; i < proxies.size(); ++i)
        if (!_placed[ids[i]]) place(ids[i]);
    for (std::size_t i = 0; i < proxies.size(); ++i) {
        _placed[ids[i]] = 0;
        _indexOf[ids[i]] = -1;   // every id reads as absent again for the next call
    }

    // Put the order right: an insertion sort, given up for a full sort when it runs long.
    const std::size_t n = _entries.size();
    std::size_t moves = 0;
    bool sorted = axis == _axis;
    for (std::size_t k = 1; k < n && sorted; ++k) {
        const Entry e = _entries[k];
        std::size_t j = k;
        while (j > 0 && _entries[j - 1].lo > e.lo) {
            _entries[j] = _entries[j - 1];
            --j;
            if (++moves > kMovesPerEntry * n) {
                sorted = false;
                break;
            }
        }
        _entries[j] = e;
    }
    if (!sorted) {
        std::sort(_entries.begin(), _entries.end(), [](const Entry& a, const Entry& b) { return a.lo < b.lo || (a.lo == b.lo && a.id < b.id); });
        ++_fullSorts;
    }
    _axis = axis;
    _order.clear();
    for (const Entry& e : _entries) _order.push_back(e.id);

    for (std::size_t p = 0; p < n; ++p) {
        const Entry& a = _entries[p];
        for (std::size_t q = p + 1; q < n && _entries[q].lo <= a.hi; ++q) {
            const Entry& b = _entries[q];
            if (b.lo2 > a.hi2 || a.lo2 > b.hi2) continue;
            if (BroadPhase::MayMeet(proxies[a.index], proxies[b.index])) _pairs.emplace_back(std::min(a.index, b.index), std::max(a.index, b.index));
        }
    }
    return _pairs;
}

} // namespace vz
