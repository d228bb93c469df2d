#include "engine/physics/KeptBroadPhase.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace vz {

namespace {
constexpr std::size_t kKeepFrom = 24;          // fewer colliders: BroadPhase compares them all anyway
// Up to this many changed colliders are swept in their kept order; more (a world where
// most things move) go through a grid of their own, which compares fewer of them.
constexpr std::size_t kSweepUpTo = 192;
constexpr int kMaxCellsPerProxy = 64;
constexpr float kCellsAcross = 1024.f;
constexpr float kLastCell = 2097151.f;         // 21 bits an axis
std::uint64_t Key(int x, int y, int z) {
    return static_cast<std::uint64_t>(x) | static_cast<std::uint64_t>(y) << 21 | static_cast<std::uint64_t>(z) << 42;
}
} // namespace

int KeptBroadPhase::CellOf(float v, int axis) const {
    // Changed colliders may lie outside the kept grid: they are clamped to its edge cells,
    // which only makes those cells hold more.
    const float c = std::clamp((v - _lo[axis]) * _inv, 0.f, kLastCell);
    return static_cast<int>(c);
}

void KeptBroadPhase::CellRange(const Aabb& box, int c0[3], int c1[3]) const {
    for (int k = 0; k < 3; ++k) {
        c0[k] = CellOf(box.lo[k], k);
        c1[k] = CellOf(box.hi[k], k);
    }
}

void KeptBroadPhase::Rebuild(const std::vector<KeptProxy>& proxies) {
    ++_rebuilds;
    _built = true;
    _left = 0;
    std::fill(_kept.begin(), _kept.end(), 0);
    _keptIds.clear();
    _keptLarge.clear();
    _entries.clear();
    _keptPairs.clear();
    // Everything that stood still this step, with a finite box.
    _subProxies.clear();
    _subIndex.clear();
    Vec3 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    double sizeSum = 0.0;
    for (std::uint32_t i = 0; i < proxies.size(); ++i) {
        const KeptProxy& p = proxies[i];
        if (p.moved || !p.proxy.box.Finite()) continue;
        lo = glm::min(lo, p.proxy.box.lo);
        hi = glm::max(hi, p.proxy.box.hi);
        const Vec3 size = p.proxy.box.hi - p.proxy.box.lo;
        sizeSum += std::max({size.x, size.y, size.z});
        _subProxies.push_back(p.proxy);
        _subIndex.push_back(i);
    }
    _keptCount = _subIndex.size();
    if (_subIndex.empty()) return;
    const Vec3 span = hi - lo;
    const float widest = std::max({span.x, span.y, span.z});
    const float cell = std::max({2.f * static_cast<float>(sizeSum / static_cast<double>(_subIndex.size())),
                                 std::isfinite(widest) ? widest / kCellsAcross : std::numeric_limits<float>::max(), 1e-6f});
    _lo = lo;
    _inv = 1.f / cell;
    for (std::uint32_t k = 0; k < _subIndex.size(); ++k) {
        const KeptProxy& p = proxies[_subIndex[k]];
        _kept[p.id] = 1;
        _keptProxy[p.id] = p.proxy;
        _keptIds.push_back(p.id);
        int c0[3], c1[3];
        CellRange(p.proxy.box, c0, c1);
        const long cells = static_cast<long>(c1[0] - c0[0] + 1) * (c1[1] - c0[1] + 1) * (c1[2] - c0[2] + 1);
        if (cells > kMaxCellsPerProxy) {
            _keptLarge.push_back(p.id);
            continue;
        }
        for (int x = c0[0]; x <= c1[0]; ++x)
            for (int y = c0[1]; y <= c1[1]; ++y)
                for (int z = c0[2]; z <= c1[2]; ++z) _entries.push_back({Key(x, y, z), p.id, 0});
    }
    const std::size_t buckets = std::bit_ceil(std::max<std::size_t>(_entries.size() * 2, 16));
    _shift = 64 - std::countr_zero(buckets);
    _bucketStart.assign(buckets + 1, 0);
    for (Entry& e : _entries) {
        e.bucket = static_cast<std::uint32_t>((e.cell * 0x9E3779B97F4A7C15ull) >> _shift);
        ++_bucketStart[e.bucket + 1];
    }
    for (std::size_t b = 0; b < buckets; ++b) _bucketStart[b + 1] += _bucketStart[b];
    std::vector<Entry> sorted(_entries.size());
    std::vector<std::uint32_t> fill(_bucketStart.begin(), _bucketStart.end() - 1);
    for (const Entry& e : _entries) sorted[fill[e.bucket]++] = e;
    _entries.swap(sorted);
    // The pairs among the kept ones, found once.
    for (auto [a, b] : _sub.FindPairs(_subProxies)) _keptPairs.emplace_back(proxies[_subIndex[a]].id, proxies[_subIndex[b]].id);
}

void KeptBroadPhase::Gather(const Aabb& reach, std::vector<std::uint32_t>& out) {
    out.clear();
    if (++_gathering == 0) {   // wrapped: forget every earlier gathering
        std::fill(_seenAt.begin(), _seenAt.end(), 0);
        _gathering = 1;
    }
    auto take = [&](std::uint32_t id) {
        if (_seenAt[id] == _gathering || !_kept[id] || !BroadPhase::BoxesTouch(reach, _keptProxy[id].box)) return;
        _seenAt[id] = _gathering;
        out.push_back(id);
    };
    for (std::uint32_t id : _keptLarge) take(id);
    int c0[3], c1[3];
    CellRange(reach, c0, c1);
    const long cells = static_cast<long>(c1[0] - c0[0] + 1) * (c1[1] - c0[1] + 1) * (c1[2] - c0[2] + 1);
    if (cells > kMaxCellsPerProxy) {
        for (std::uint32_t id : _keptIds) take(id);
        return;
    }
    for (int x = c0[0]; x <= c1[0]; ++x)
        for (int y = c0[1]; y <= c1[1]; ++y)
            for (int z = c0[2]; z <= c1[2]; ++z) {
                const std::uint64_t cell = Key(x, y, z);
                const auto bucket = static_cast<std::uint32_t>((cell * 0x9E3779B97F4A7C15ull) >> _shift);
                for (std::uint32_t e = _bucketStart[bucket]; e < _bucketStart[bucket + 1]; ++e)
                    if (_entries[e].cell == cell) take(_entries[e].id);
            }
}

void KeptBroadPhase::KeptAgainst(const std::vector<KeptProxy>& proxies, std::uint32_t index) {
    const KeptProxy& self = proxies[index];
    const BroadProxy& a = self.proxy;
    Reach& reach = _reach[self.id];
    const bool within = reach.build == _rebuilds && reach.box.lo.x <= a.box.lo.x && reach.box.lo.y <= a.box.lo.y &&
                        reach.box.lo.z <= a.box.lo.z && a.box.hi.x <= reach.box.hi.x && a.box.hi.y <= reach.box.hi.y &&
                        a.box.hi.z <= reach.box.hi.z;
    if (!within) {
        // A quarter of its size further each way: a few steps of walking.
        const Vec3 size = a.box.hi - a.box.lo;
        const Vec3 margin(0.25f * std::max({size.x, size.y, size.z}));
        reach.box = {a.box.lo - margin, a.box.hi + margin};
        if (!reach.box.Finite()) reach.box = a.box;
        reach.build = _rebuilds;
        Gather(reach.box, reach.kept);
    }
    // Kept ones that left since are skipped; none joins before the next build.
    for (std::uint32_t id : reach.kept) {
        if (!_kept[id] || !BroadPhase::MayMeet(a, _keptProxy[id])) continue;
        const auto j = static_cast<std::uint32_t>(_indexOf[id]);
        _pairs.emplace_back(std::min(index, j), std::max(index, j));
    }
}

const std::vector<KeptBroadPhase::IndexPair>& KeptBroadPhase::FindPairs(const std::vector<KeptProxy>& proxies, bool keptPairs) {
    if (proxies.size() < kKeepFrom) {
        // Too few to keep: compare them all (and start the kept set afresh when it grows).
        if (_built) {
            std::fill(_kept.begin(), _kept.end(), 0);
            _keptIds.clear();
            _keptLarge.clear();
            _keptPairs.clear();
            _keptCount = 0;
            _left = 0;
            _built = false;
        }
        _subProxies.clear();
        for (const KeptProxy& p : proxies) _subProxies.push_back(p.proxy);
        return _sub.FindPairs(_subProxies);
    }
    _pairs.clear();
    std::uint32_t ids = 0;
    for (const KeptProxy& p : proxies) ids = std::max(ids, p.id + 1);
    if (_kept.size() < ids) {
        _kept.resize(ids, 0);
        _keptProxy.resize(ids);
        _indexOf.resize(ids, -1);
        _reach.resize(ids);
        _seenAt.resize(ids, 0);
    }
    std::fill(_indexOf.begin(), _indexOf.end(), -1);
    std::size_t stillOutside = 0;
    for (std::uint32_t i = 0; i < proxies.size(); ++i) {
        const KeptProxy& p = proxies[i];
        _indexOf[p.id] = static_cast<std::int32_t>(i);
        if (_kept[p.id] && p.moved) {
            _kept[p.id] = 0;
            ++_left;
        } else if (!_kept[p.id] && !p.moved && p.proxy.box.Finite()) {
            ++stillOutside;
        }
    }
    // Kept ones that are not here this step (switched off, destroyed) leave too.
    for (std::uint32_t id : _keptIds)
        if (_kept[id] && _indexOf[id] < 0) {
            _kept[id] = 0;
            ++_left;
        }
    const std::size_t keptNow = _keptCount - _left;
    if (!_built || _left + stillOutside > std::max<std::size_t>(8, keptNow / 4)) Rebuild(proxies);

    // Kept with kept: the pairs found when the grid was built, while both stay.
    if (keptPairs)
        for (auto [x, y] : _keptPairs)
            if (_kept[x] && _kept[y]) {
                const std::uint32_t i = _indexOf[x], j = _indexOf[y];
                _pairs.emplace_back(std::min(i, j), std::max(i, j));
            }
    // The rest with each other, sweeping in the order kept from the last step …
    _subProxies.clear();
    _subIndex.clear();
    _subIds.clear();
    for (std::uint32_t i = 0; i < proxies.size(); ++i)
        if (!_kept[proxies[i].id]) {
            _subProxies.push_back(proxies[i].proxy);
            _subIndex.push_back(i);
            _subIds.push_back(proxies[i].id);
        }
    const auto& among = _subProxies.size() <= kSweepUpTo ? _moving.FindPairs(_subProxies, _subIds) : _sub.FindPairs(_subProxies);
    for (auto [a, b] : among) _pairs.emplace_back(_subIndex[a], _subIndex[b]);
    // … and with the kept ones, through the kept grid.
    if (_keptCount > _left)
        for (std::uint32_t i : _subIndex)
            if (proxies[i].proxy.box.Finite()) KeptAgainst(proxies, i);
    return _pairs;
}

} // namespace vz
