#include "engine/physics/BroadPhase.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace vz {

namespace {

constexpr std::size_t kBruteForceBelow = 24;   // fewer colliders than this: compare all
constexpr int kMaxCellsPerProxy = 64;
constexpr float kCellsAcross = 1024.f;          // at most this many cells along an axis

std::uint64_t CellKey(int x, int y, int z) {
    return static_cast<std::uint64_t>(x) | static_cast<std::uint64_t>(y) << 21 | static_cast<std::uint64_t>(z) << 42;
}

} // namespace

void BroadPhase::AllPairs(const std::vector<BroadProxy>& proxies) {
    // Most rooms have fewer colliders than the grid pays for, so this runs every step: a
    // sweep along the axis the colliders spread over most, sorted by their low ends, meets
    // each collider only with those whose extent along it overlaps.
    _finite.clear();
    Vec3 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (std::uint32_t i = 0; i < proxies.size(); ++i)
        if (proxies[i].box.Finite()) {
            _finite.push_back(i);
            lo = glm::min(lo, proxies[i].box.lo);
            hi = glm::max(hi, proxies[i].box.hi);
        }
    const Vec3 span = hi - lo;
    const int axis = span.x >= span.y && span.x >= span.z ? 0 : span.y >= span.z ? 1 : 2;
    std::sort(_finite.begin(), _finite.end(), [&](std::uint32_t a, std::uint32_t b) {
        return proxies[a].box.lo[axis] < proxies[b].box.lo[axis] || (proxies[a].box.lo[axis] == proxies[b].box.lo[axis] && a < b);
    });
    const std::size_t n = _finite.size();
    for (std::size_t p = 0; p < n; ++p) {
        const BroadProxy& a = proxies[_finite[p]];
        const float end = a.box.hi[axis];
        for (std::size_t q = p + 1; q < n && proxies[_finite[q]].box.lo[axis] <= end; ++q)
            if (MayMeet(a, proxies[_finite[q]]))
                _pairs.emplace_back(std::min(_finite[p], _finite[q]), std::max(_finite[p], _finite[q]));
    }
}

const std::vector<BroadPhase::IndexPair>& BroadPhase::FindPairs(const std::vector<BroadProxy>& proxies) {
    _pairs.clear();
    if (proxies.size() < kBruteForceBelow) {
        AllPairs(proxies);
        return _pairs;
    }
    // The grid: its corner at the low corner of everything, its cells twice the mean size
    // of a collider (but never so small that an axis needs more than kCellsAcross cells).
    Vec3 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    double sizeSum = 0.0;
    std::size_t counted = 0;
    for (const BroadProxy& p : proxies) {
        if (!p.box.Finite()) continue;
        lo = glm::min(lo, p.box.lo);
        hi = glm::max(hi, p.box.hi);
        Vec3 size = p.box.hi - p.box.lo;
        sizeSum += std::max({size.x, size.y, size.z});
        ++counted;
    }
    if (counted == 0) return _pairs;
    const Vec3 span = hi - lo;
    if (!std::isfinite(span.x) || !std::isfinite(span.y) || !std::isfinite(span.z)) {
        AllPairs(proxies);   // colliders flung to the ends of the number range: no grid spans them
        return _pairs;
    }
    const float cell = std::max({2.f * static_cast<float>(sizeSum / static_cast<double>(counted)),
                                 std::max({span.x, span.y, span.z}) / kCellsAcross, 1e-6f});
    const float inv = 1.f / cell;
    auto cellOf = [&](float v, int axis) {
        // Within the grid by its making (finite bounds, at most kCellsAcross cells across).
        return static_cast<int>((v - lo[axis]) * inv);
    };

    _entries.clear();
    _large.clear();
    for (std::uint32_t i = 0; i < proxies.size(); ++i) {
        const Aabb& b = proxies[i].box;
        if (!b.Finite()) continue;
        int c0[3], c1[3];
        for (int k = 0; k < 3; ++k) {
            c0[k] = cellOf(b.lo[k], k);
            c1[k] = cellOf(b.hi[k], k);
        }
        const long cells = static_cast<long>(c1[0] - c0[0] + 1) * (c1[1] - c0[1] + 1) * (c1[2] - c0[2] + 1);
        if (cells > kMaxCellsPerProxy) {
            _large.push_back(i);
            continue;
        }
        for (int x = c0[0]; x <= c1[0]; ++x)
            for (int y = c0[1]; y <= c1[1]; ++y)
                for (int z = c0[2]; z <= c1[2]; ++z) _entries.push_back({CellKey(x, y, z), i, 0});
    }

    // Group the entries by cell: a counting sort over a hashed table of buckets (cells that
    // share a bucket are told apart by their keys), triggers before solids in each bucket:
    // a solid needs no partner after it, as two solids never report a contact.
    const std::size_t buckets = std::bit_ceil(std::max<std::size_t>(_entries.size() * 2, 16));
    const int shift = 64 - std::countr_zero(buckets);
    _bucketStart.assign(buckets + 1, 0);
    for (Entry& e : _entries) {
        e.bucket = static_cast<std::uint32_t>((e.cell * 0x9E3779B97F4A7C15ull) >> shift);
        ++_bucketStart[e.bucket + 1];
    }
    for (std::size_t b = 0; b < buckets; ++b) _bucketStart[b + 1] += _bucketStart[b];
    _sorted.resize(_entries.size() + 1);
    for (bool triggers : {true, false})
        for (const Entry& e : _entries)
            if (proxies[e.index].trigger == triggers) _sorted[_bucketStart[e.bucket]++] = e;
    _sorted.back().bucket = ~0u;   // ends the last bucket

    const std::size_t count = _entries.size();
    for (std::size_t p = 0; p < count; ++p) {
        const Entry& ep = _sorted[p];
        const BroadProxy& a = proxies[ep.index];
        if (!a.trigger) continue;
        for (std::size_t q = p + 1; _sorted[q].bucket == ep.bucket; ++q) {
            const Entry& eq = _sorted[q];
            const BroadProxy& b = proxies[eq.index];
            // `a` is a trigger here, so only the layers and the bounds are left to ask.
            if (((a.meets & b.layerBit) == 0) | !BoxesTouch(a.box, b.box) | (eq.cell != ep.cell)) continue;
            // Report the pair only from the cell holding the low corner of the overlap.
            const Vec3 corner = glm::max(a.box.lo, b.box.lo);
            if (CellKey(cellOf(corner.x, 0), cellOf(corner.y, 1), cellOf(corner.z, 2)) != ep.cell) continue;
            _pairs.emplace_back(std::min(ep.index, eq.index), std::max(ep.index, eq.index));
        }
    }

    _largeRank.assign(proxies.size(), -1);
    for (std::size_t k = 0; k < _large.size(); ++k) _largeRank[_large[k]] = static_cast<std::int32_t>(k);
    for (std::size_t k = 0; k < _large.size(); ++k) {
        const std::uint32_t big = _large[k];
        for (std::uint32_t i = 0; i < proxies.size(); ++i) {
            // Two large ones meet once: from the first of them.
            if (i == big || (_largeRank[i] >= 0 && _largeRank[i] < static_cast<std::int32_t>(k)) || !proxies[i].box.Finite())
                continue;
            if (MayMeet(proxies[big], proxies[i])) _pairs.emplace_back(std::min(big, i), std::max(big, i));
        }
    }
    return _pairs;
}

} // namespace vz
